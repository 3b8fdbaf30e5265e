# Sourced by ./run: the programs and files the builds need, each with the Debian package that
# brings it, and how the missing ones are installed on a fresh Debian 12 machine (as root).
# Uses ROOT (the source tree) and say from ./run. Each need is PROGRAM=PACKAGE, or a file by
# its full path=PACKAGE.

NEEDS="cmake=cmake g++=g++ make=make /usr/include/gtest/gtest.h=libgtest-dev
/usr/src/googletest/CMakeLists.txt=googletest /usr/include/benchmark/benchmark.h=libbenchmark-dev
i686-w64-mingw32-windres=binutils-mingw-w64-i686 i686-w64-mingw32-g++-posix=g++-mingw-w64-i686
x86_64-w64-mingw32-g++-posix=g++-mingw-w64-x86-64 wine=wine /usr/lib/wine/wine=wine32:i386
/usr/lib/wine/wine64=wine64 Xvfb=xvfb zip=zip xdotool=xdotool valgrind=valgrind clang++=clang
clang-format=clang-format
/usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a=libclang-rt-14-dev
/usr/include/zlib.h=zlib1g-dev /usr/x86_64-w64-mingw32/include/zlib.h=libz-mingw-w64-dev
makensis=nsis pandoc=pandoc chromium=chromium"
missing_packages() {
    local need
    for need in $NEEDS; do [[ $need = /* && -e ${need%%=*} ]] || command -v -- "${need%%=*}" >/dev/null || echo "${need#*=}"; done
}

# A mirror in mid-sync fails an index for a while: apt-get update is tried three times, then the
# install goes on with what was fetched; where i386 and amd64 libraries then differ in version,
# the install is tried again with the release's main suite, which has them all at one version.
install_packages() {
    local try log="$ROOT/build/apt.log" suite
    dpkg --add-architecture i386 || return 1
    for try in 1 2 3; do
        apt-get update -q >"$log" 2>&1 && break
        say "apt-get update failed (try $try of 3): $(grep -m1 -E '^(E|W):' "$log")"
        [ $try = 3 ] || sleep 20
    done
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$@" >>"$log" 2>&1 && return 0
    suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
    say "apt-get install failed; trying again with $suite as the target release"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q -t "$suite" "$@" >>"$log" 2>&1 && return 0
    grep -E '^(E:| [^ ].* : Depends:)' "$log" | head -n 10 >&2
    return 1
}
