#!/bin/sh
# Builds the plug-in DLL twice, from two copies of the source tree in folders of different
# names and depths, and compares the two DLLs byte for byte. A difference means the DLL
# carries a time or a build path, and nobody could check a release against its source.
#   reproducible-dll.sh SOURCE_TREE WORK_FOLDER TOOLCHAIN DLL
# TOOLCHAIN names the build's toolchain file in cmake/ (mingw-i686.cmake, mingw-x86_64.cmake),
# DLL where a build puts the plug-in, relative to the build's folder.
set -u
source=$1 work=$2 toolchain=$3 dll=$4
rm -rf "$work"
mkdir -p "$work/a" "$work/second/tree/b" || exit 1
sums=""
for tree in "$work/a" "$work/second/tree/b"; do
    # The working tree's files that git would commit (ignored ones, such as build/, left out).
    (cd "$source" && git ls-files -z --cached --others --exclude-standard | xargs -0 tar -cf -) |
        (cd "$tree" && tar -xf -) || exit 1
    log="$tree.log"
    # No compiler cache: an object made in the other folder would hide its paths.
    if ! (cd "$tree" && CCACHE_DISABLE=1 cmake -S . -B build -G "Unix Makefiles" \
              -DCMAKE_TOOLCHAIN_FILE="cmake/$toolchain" -DCMAKE_BUILD_TYPE=Release \
              -DBUILD_TESTING=OFF &&
          CCACHE_DISABLE=1 cmake --build build -j2 --target QMStaffSetPanel) >"$log" 2>&1; then
        echo "the build in $tree failed:"
        tail -n 30 "$log"
        exit 1
    fi
    sums="$sums $(sha256sum "$tree/build/$dll" | cut -d' ' -f1)"
done
set -- $sums
if [ "$1" != "$2" ]; then
    echo "the two builds differ: $1 and $2"
    cmp -l "$work/a/build/$dll" "$work/second/tree/b/build/$dll" |
        head -n 5
    exit 1
fi
echo "both builds give QMStaffSetPanel.dll with SHA-256 $1"
