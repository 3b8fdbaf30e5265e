#!/bin/sh
# The setup program as an administrator and an engraver meet it, under Wine, for a host of one
# architecture: refusals first (a folder without the host, a host that is no Windows program,
# a plug-in in use), then an installation found through App Paths and one over an older
# plug-in given with /D=, each loaded by the simulated host from its plug-in folder and
# uninstalled again. Exits 77 (skipped) when this machine cannot run the host's architecture.
#   setup-program.sh WINE SETUP HOST PLUGIN ARCH SOURCE_DIR WORK
# HOST is the simulated host's program and PLUGIN the plug-in the setup program must install
# for it; ARCH (x86 or x64) names their architecture.
set -u
wine=$1 setup=$2 host=$3 plugin=$4 arch=$5 source=$6 work=$7
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\QMStaffSetPanel'
app_paths='HKLM\Software\Microsoft\Windows\CurrentVersion\App Paths\VARLUNE.EXE'
fail() { printf '%s: %s\n' "$arch" "$*"; "$wine" taskkill /F /IM VARLUNE.EXE >/dev/null 2>&1; exit 1; }
windows() { printf 'Z:%s\n' "$1" | tr / '\\'; }
sum() { sha256sum "$1" | cut -d' ' -f1; }

if [ "$arch" = x86 ] && ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
    echo "this kernel runs no 32-bit programs: the 32-bit host is not installed into"
    exit 77
fi
rm -rf "$work" && mkdir -p "$work" || exit 1
work=$(cd "$work" && pwd)

# Runs the setup program (or the program in $program) silently; $code and $said are its exit
# code and what it wrote to the standard error.
# /D= (and the uninstaller's _?=) is read as the rest of the command line, unquoted even with
# blanks, so a folder is given as words that Wine joins with blanks again: $(split_folder
# OPTION FOLDER), unquoted.
split_folder() { printf '%s%s\n' "$1" "$(windows "$2")"; }
run_silently() {
    "$wine" "${program:-$setup}" /S "$@" >"$work/out.txt" 2>"$work/err.txt"
    code=$?
    said=$(tr -d '\r' <"$work/err.txt")
}
# Whether the setup program said $1. Not through echo: dash's echo reads the backslashes of a
# Windows path as escapes, and "\c" (as in Z:\check\...) ends its output.
said_has() { case $said in *"$1"*) ;; *) return 1 ;; esac; }
expect_code() {
    [ "$code" = "$1" ] || fail "$2: exit code $code, expected $1 (said: $said)"
}
# The machine field of a PE file's header: 14c for x86, 8664 for x64.
pe_machine() {
    at=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
    od -An -tx2 -j$((at + 4)) -N2 "$1" | tr -d ' ' | sed 's/^0*//'
}
case $arch in x86) machine=14c ;; *) machine=8664 ;; esac

# Host files that must outlive every installation and removal.
make_host() {
    mkdir -p "$1" && cp "$host" "$1/VARLUNE.EXE" && echo "the engraver's notes" >"$1/notes.txt"
}
host_intact() {
    cmp -s "$host" "$1/VARLUNE.EXE" && [ -f "$1/notes.txt" ] || fail "the host's own files in $1 were touched"
}
# The plug-in installed in folder $1: the right architecture, the documents, the entry.
check_installed() {
    dll="$1/Plug-ins/QMStaffSetPanel.dll"
    [ -f "$dll" ] || fail "no plug-in in $1/Plug-ins"
    [ "$(pe_machine "$dll")" = $machine ] || fail "installed a plug-in for machine $(pe_machine "$dll")"
    [ "$(sum "$dll")" = "$(sum "$plugin")" ] || fail "the installed plug-in is not the build's"
    [ ! -e "$dll.new" ] || fail "the new plug-in's temporary file was left"
    for document in README.txt LICENSE.txt guide.html Uninstall.exe; do
        [ -f "$1/Plug-ins/QM Staff Set Panel/$document" ] || fail "$document was not installed"
    done
    "$wine" reg query "$key" /reg:64 >"$work/entry.txt" 2>&1 || fail "no entry among the installed programs"
    tr -d '\r' <"$work/entry.txt" >"$work/entry"
    for value in DisplayName DisplayVersion Publisher UninstallString QuietUninstallString EstimatedSize; do
        grep -q "^ *$value " "$work/entry" || fail "the entry lacks $value"
    done
    grep -q "QuietUninstallString *REG_SZ *\"$(windows "$1" | sed 's/\\/\\\\/g')\\\\Plug-ins\\\\QM Staff Set Panel\\\\Uninstall.exe\" /S" "$work/entry" ||
        fail "the quiet uninstall command is not the installed uninstaller's: $(grep Quiet "$work/entry")"
    # The host finds the plug-in in its plug-in folder by itself, and the panel works.
    "$wine" "$1/VARLUNE.EXE" --script "$source/tests/scenarios/demo.scenario" 2>"$work/demo.log" |
        tr -d '\r' >"$work/demo.txt"
    diff -u "$source/tests/scenarios/demo.expected" "$work/demo.txt" ||
        fail "the demo scenario differs with the installed plug-in"
}
# Runs the uninstaller in $1 as Windows' list of installed programs does, and waits for the
# copy of itself it hands over to.
uninstall() {
    uninstaller="$1/Plug-ins/QM Staff Set Panel/Uninstall.exe"
    shift
    program=$uninstaller run_silently "$@"
    expect_code 0 "the uninstaller"
    tries=0
    while [ -e "$uninstaller" ] && [ $tries -lt 120 ]; do sleep 0.5; tries=$((tries + 1)); done
    [ ! -e "$uninstaller" ] || fail "the uninstaller did not remove itself"
    ! "$wine" reg query "$key" /reg:64 >/dev/null 2>&1 || fail "the entry outlived the uninstaller"
}

# 1. Refusals, each with its code and its words, and nothing written.
mkdir -p "$work/empty"
run_silently $(split_folder /D= "$work/empty")
expect_code 3 "a folder without a host"
said_has "holds no Varlune program" || fail "a folder without a host: said '$said'"
[ -z "$(ls -A "$work/empty")" ] || fail "something was written into a folder without a host"
mkdir -p "$work/not-a-program" && echo "not a program" >"$work/not-a-program/VARLUNE.EXE"
run_silently $(split_folder /D= "$work/not-a-program")
expect_code 5 "a host that is no Windows program"
said_has "is not a 32-bit or 64-bit Windows program" || fail "no Windows program: said '$said'"

# 2. Found where Windows records the host; the plug-in folder is made, and removed again with
# the preference files, since they are asked for.
found="$work/Found Varlune"
make_host "$found"
"$wine" reg add "$app_paths" /ve /d "\"$(windows "$found")\\VARLUNE.EXE\"" /f /reg:64 >/dev/null 2>&1 ||
    fail "could not register the host under App Paths"
run_silently
"$wine" reg delete "$app_paths" /f /reg:64 >/dev/null 2>&1
expect_code 0 "an installation into the registered host"
check_installed "$found"
echo "QMSTAFFSETP_WINDOWX=10" >"$found/qmpluginprefs.txt"
uninstall "$found" /REMOVEPREFERENCES
[ ! -e "$found/Plug-ins" ] || fail "the plug-in folder the setup program made was left"
[ ! -e "$found/qmpluginprefs.txt" ] || fail "/REMOVEPREFERENCES left the preference file"
host_intact "$found"

# 3. Over an older plug-in, in a plug-in folder the host had, beside another plug-in.
given="$work/Given Varlune"
make_host "$given"
mkdir -p "$given/Plug-ins" && echo "an older plug-in" >"$given/Plug-ins/QMStaffSetPanel.dll"
echo "another plug-in" >"$given/Plug-ins/Other.dll"
run_silently $(split_folder /D= "$given")
expect_code 0 "an installation over an older plug-in"
check_installed "$given"

# 4. While the host runs with the plug-in, neither program changes anything.
"$wine" "$given/VARLUNE.EXE" --try >"$work/try.log" 2>&1 &
tries=0
until "$wine" --env xdotool search --name '^Varlune' >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ $tries -lt 60 ] || fail "the host's window did not open"
    sleep 0.5
done
before=$(sum "$given/Plug-ins/QMStaffSetPanel.dll")
run_silently $(split_folder /D= "$given")
expect_code 4 "an installation while the host runs"
said_has "is in use" || fail "a plug-in in use: said '$said'"
program="$given/Plug-ins/QM Staff Set Panel/Uninstall.exe" run_silently $(split_folder _?= "$given/Plug-ins/QM Staff Set Panel")
expect_code 4 "an uninstallation while the host runs"
[ "$(sum "$given/Plug-ins/QMStaffSetPanel.dll")" = "$before" ] || fail "the plug-in in use was changed"
"$wine" taskkill /F /IM VARLUNE.EXE >/dev/null 2>&1
wait

# 5. Removed again: the preference files stay, and so do the host's folder and its files.
echo "QMSTAFFSETP_WINDOWX=10" >"$given/qmpluginprefs.txt"
uninstall "$given"
[ ! -e "$given/Plug-ins/QMStaffSetPanel.dll" ] || fail "the uninstaller left the plug-in"
[ ! -e "$given/Plug-ins/QM Staff Set Panel" ] || fail "the uninstaller left its own folder"
[ -f "$given/Plug-ins/Other.dll" ] || fail "the uninstaller removed another plug-in"
[ -f "$given/qmpluginprefs.txt" ] || fail "the uninstaller removed the preference file"
host_intact "$given"
echo "$arch: refusals (codes 3, 5, 4), installed through App Paths and over an older plug-in" \
     "with /D=, demo scenario as expected, entry present, uninstalled leaving the host's files"
