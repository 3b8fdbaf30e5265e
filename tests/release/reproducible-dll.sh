#!/bin/sh
# Builds the plug-in DLL again, from a copy of the source tree in a folder of another name and
# depth than the build's own, and compares it byte for byte with the DLL the build made, the
# one that is shipped. A difference means the DLL carries a time or a build path, and nobody
# could check a release against its source.
#   reproducible-dll.sh SOURCE_TREE WORK_FOLDER TOOLCHAIN DLL BUILT_DLL
# TOOLCHAIN names the build's toolchain file in cmake/ (mingw-i686.cmake, mingw-x86_64.cmake),
# DLL where a build puts the plug-in, relative to the build's folder; BUILT_DLL is the build's.
set -u
source=$1 work=$2 toolchain=$3 dll=$4 built=$5
tree="$work/second/tree/b"
rm -rf "$work"
mkdir -p "$tree" || exit 1
# The working tree's files that git would commit (ignored ones, such as build/, left out).
(cd "$source" && git ls-files -z --cached --others --exclude-standard | xargs -0 tar -cf -) |
    (cd "$tree" && tar -xf -) || exit 1
# The copy has no history: it is told which commit it is, as its version resource says.
described=$(cd "$source" && git describe --tags --long --match 'v[0-9]*.[0-9]*.[0-9]*' 2>/dev/null)
# No compiler cache: an object made in the other folder would hide its paths.
if ! (cd "$tree" && CCACHE_DISABLE=1 cmake -S . -B build -G "Unix Makefiles" \
          -DCMAKE_TOOLCHAIN_FILE="cmake/$toolchain" -DCMAKE_BUILD_TYPE=Release \
          -DBUILD_TESTING=OFF ${described:+"-DNK_DESCRIBED=$described"} &&
      CCACHE_DISABLE=1 cmake --build build -j2 --target QMStaffSetPanel) >"$tree.log" 2>&1; then
    echo "the build in $tree failed:"
    tail -n 30 "$tree.log"
    exit 1
fi
first=$(sha256sum "$built" | cut -d' ' -f1)
second=$(sha256sum "$tree/build/$dll" | cut -d' ' -f1)
if [ "$first" != "$second" ]; then
    echo "the two builds differ: $first ($built) and $second ($tree/build/$dll)"
    cmp -l "$built" "$tree/build/$dll" | head -n 5
    exit 1
fi
echo "both builds give QMStaffSetPanel.dll with SHA-256 $first"
