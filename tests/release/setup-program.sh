#!/bin/sh
# The setup program as an administrator and an engraver meet it, under Wine, on a computer with
# two hosts side by side: an older 32-bit one in "Music Apps\Varlune Old", found where Windows
# records programs, and a 64-bit one in "Program Files\Varlune", given with /D= (quoted, with a
# backslash after it). Refusals first (a folder without the host, a host that is no Windows
# program, a /D= that is no folder's name), then both installed, each with an entry of its own
# among the installed programs and loaded by the simulated host from its plug-in folder; then
# while a host runs, every install and uninstall in its folder is refused, the first install
# into a running host's folder too; then each removed through its own entry's quiet uninstall
# command, run as Windows runs it, the other left whole.
#   setup-program.sh WINE SETUP AS_WINDOWS HOST32 PLUGIN32 HOST64 PLUGIN64 SOURCE_DIR WORK
# AS_WINDOWS is the build's as-windows program (tests/windows/AsWindows.cpp). Where this machine runs no 32-bit programs
# the older host is a 64-bit one too.
set -u
wine=$1 setup=$2 as_windows=$3 host32=$4 plugin32=$5 host64=$6 plugin64=$7 source=$8 work=$9
app_paths='HKLM\Software\Microsoft\Windows\CurrentVersion\App Paths\VARLUNE.EXE'
fail() { printf 'setup program: %s\n' "$*"; "$wine" taskkill /F /IM VARLUNE.EXE >/dev/null 2>&1; exit 1; }
windows() { printf 'Z:%s\n' "$1" | tr / '\\'; }
sum() { sha256sum "$1" | cut -d' ' -f1; }

old_kind=32-bit
if ! /usr/lib/wine/wine --version >/dev/null 2>&1; then
    echo "this kernel runs no 32-bit programs: the older host is a 64-bit one too"
    host32=$host64 plugin32=$plugin64 old_kind=64-bit
fi
rm -rf "$work" && mkdir -p "$work" || exit 1
work=$(cd "$work" && pwd)

# Runs a Windows program; $code and $said are its exit code and what it wrote to the standard
# error. run_silently runs the setup program (or the program in $program) silently. Wine
# joins the words of a folder given after /D= (or _?=) with blanks again, as NSIS reads it:
# $(split_folder OPTION FOLDER), unquoted.
split_folder() { printf '%s%s\n' "$1" "$(windows "$2")"; }
run() {
    "$wine" "$@" >"$work/out.txt" 2>"$work/err.txt"
    code=$?
    said=$(tr -d '\r' <"$work/err.txt")
}
run_silently() { run "${program:-$setup}" /S "$@"; }
# Runs the setup program silently with the rest of the command line $1, as typed.
run_typed() { run "$as_windows" run "\"$(windows "$setup")\" /S $1"; }
# Whether the program said $1. Not through echo: dash's echo reads the backslashes of a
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
# The entries among the installed programs for host folder $1, as "name=value" lines.
entries_of() {
    "$wine" "$as_windows" entries "$(windows "$1")\\Plug-ins" | tr -d '\r'
}
# Runs the quiet uninstall command of the entry for host folder $1 as Windows runs it.
uninstall_through_entry() { run "$as_windows" uninstall "$(windows "$1")\\Plug-ins"; }
# Waits until the uninstaller in host folder $1, run in place, is gone: a copy of it removes
# it once it has ended.
uninstaller_gone() {
    tries=0
    while [ -e "$1/Plug-ins/QM Staff Set Panel/Uninstall.exe" ] && [ $tries -lt 120 ]; do
        sleep 0.5
        tries=$((tries + 1))
    done
    [ ! -e "$1/Plug-ins/QM Staff Set Panel/Uninstall.exe" ] || fail "the uninstaller in $1 was left"
}

# Host files that must outlive every installation and removal.
make_host() { # folder program
    mkdir -p "$1" && cp "$2" "$1/VARLUNE.EXE" && echo "the engraver's notes" >"$1/notes.txt"
}
host_intact() {
    cmp -s "$2" "$1/VARLUNE.EXE" && [ -f "$1/notes.txt" ] || fail "the host's own files in $1 were touched"
}
# The plug-in installed in host folder $1 for host program $2: the plug-in $3, the documents,
# one entry named by the folder; the host finds the plug-in by itself, and the panel works.
check_installed() { # folder host plugin
    dll="$1/Plug-ins/QMStaffSetPanel.dll"
    [ -f "$dll" ] || fail "no plug-in in $1/Plug-ins"
    [ "$(sum "$dll")" = "$(sum "$3")" ] || fail "the plug-in in $1 is not the build's for machine $(pe_machine "$2")"
    [ ! -e "$dll.new" ] || fail "the new plug-in's temporary file was left"
    for document in README.txt LICENSE.txt guide.html Uninstall.exe; do
        [ -f "$1/Plug-ins/QM Staff Set Panel/$document" ] || fail "$document was not installed in $1"
    done
    entry=$(entries_of "$1")
    [ "$(printf '%s\n' "$entry" | grep -c '^key=')" = 1 ] || fail "not one entry for $1: $entry"
    folder=$(windows "$1")
    printf '%s\n' "$entry" | grep -qxF "DisplayName=QM Staff Set Panel for Varlune in $folder" ||
        fail "the entry for $1 is not named by its folder: $entry"
    printf '%s\n' "$entry" | grep -qxF "QuietUninstallString=\"$folder\\Plug-ins\\QM Staff Set Panel\\Uninstall.exe\" /S _?=$folder\\Plug-ins\\QM Staff Set Panel" ||
        fail "the quiet uninstall command is not the installed uninstaller's, run in place: $entry"
    "$wine" "$1/VARLUNE.EXE" --script "$source/tests/scenarios/demo.scenario" 2>"$work/demo.log" |
        tr -d '\r' >"$work/demo.txt"
    diff -u "$source/tests/scenarios/demo.expected" "$work/demo.txt" ||
        fail "the demo scenario differs with the plug-in installed in $1"
}
# Starts the host in folder $1 (with the plug-in $2, if given, from where it is) and waits for
# its window.
start_host() {
    "$wine" "$1/VARLUNE.EXE" --try ${2:+"$(windows "$2")"} >"$work/try.log" 2>&1 &
    tries=0
    until "$wine" --env xdotool search --name '^Varlune' >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ $tries -lt 60 ] || fail "the host's window did not open"
        sleep 0.5
    done
}
stop_host() { "$wine" taskkill /F /IM VARLUNE.EXE >/dev/null 2>&1; wait; }

# 1. Refusals, each with its code and its words, and nothing written.
mkdir -p "$work/empty"
run_silently $(split_folder /D= "$work/empty")
expect_code 3 "a folder without a host"
said_has "$(windows "$work/empty") holds no Varlune program" || fail "a folder without a host: said '$said'"
[ -z "$(ls -A "$work/empty")" ] || fail "something was written into a folder without a host"
mkdir -p "$work/not-a-program" && echo "not a program" >"$work/not-a-program/VARLUNE.EXE"
run_silently $(split_folder /D= "$work/not-a-program")
expect_code 5 "a host that is no Windows program"
said_has "is not a 32-bit or 64-bit Windows program" || fail "no Windows program: said '$said'"
run_typed '/D="Z:\no|folder"'
expect_code 3 "a /D= that is no folder's name"
said_has '"Z:\no|folder", is no folder' || fail "a /D= that is no folder's name: said '$said'"

# 2. The older host, found where Windows records it; the newer one given with /D= in quotes
# and with a backslash after it, over an older plug-in beside another plug-in.
old="$work/Music Apps/Varlune Old"
new="$work/Program Files/Varlune"
make_host "$old" "$host32" && make_host "$new" "$host64" || exit 1
mkdir -p "$new/Plug-ins" && echo "an older plug-in" >"$new/Plug-ins/QMStaffSetPanel.dll"
echo "another plug-in" >"$new/Plug-ins/Other.dll"
"$wine" reg add "$app_paths" /ve /d "\"$(windows "$old")\\VARLUNE.EXE\"" /f /reg:64 >/dev/null 2>&1 ||
    fail "could not register the host under App Paths"
run_silently
"$wine" reg delete "$app_paths" /f /reg:64 >/dev/null 2>&1
expect_code 0 "an installation into the registered host"
check_installed "$old" "$host32" "$plugin32"
run_typed "/D=\"$(windows "$new")\\\""
expect_code 0 "an installation given with /D=\"...\\\""
check_installed "$new" "$host64" "$plugin64"
check_installed "$old" "$host32" "$plugin32"
# Again into the same folder: the same entry, updated.
run_silently $(split_folder /D= "$new")
expect_code 0 "a second installation into the same folder"
check_installed "$new" "$host64" "$plugin64"

# 3. While a host runs, nothing in its folder changes: not an update, not an uninstall, and
# not a first installation either; the other host's plug-in can still be removed meanwhile.
start_host "$new"
before=$(sum "$new/Plug-ins/QMStaffSetPanel.dll")
run_silently $(split_folder /D= "$new")
expect_code 4 "an update while the host runs"
said_has "Varlune is running from $(windows "$new")" || fail "an update while the host runs: said '$said'"
uninstall_through_entry "$new"
expect_code 4 "an uninstallation while the host runs"
[ "$(sum "$new/Plug-ins/QMStaffSetPanel.dll")" = "$before" ] || fail "the plug-in in use was changed"
[ -f "$new/Plug-ins/QM Staff Set Panel/Uninstall.exe" ] || fail "the refused uninstaller removed itself"
stop_host
first="$work/Running Varlune"
make_host "$first" "$host64" || exit 1
start_host "$first" "$plugin64"
run_silently $(split_folder /D= "$first")
expect_code 4 "a first installation while the host runs"
[ ! -e "$first/Plug-ins" ] || fail "a first installation while the host runs wrote its plug-in folder"
stop_host
# Once it has quit: installed, and removed by an administrator's command that asks for the
# preference files to go too.
run_silently $(split_folder /D= "$first")
expect_code 0 "an installation once the host has quit"
echo "QMSTAFFSETP_WINDOWX=10" >"$first/qmpluginprefs.txt"
program="$first/Plug-ins/QM Staff Set Panel/Uninstall.exe" run_silently /REMOVEPREFERENCES \
    $(split_folder _?= "$first/Plug-ins/QM Staff Set Panel")
expect_code 0 "an uninstallation with /REMOVEPREFERENCES"
uninstaller_gone "$first"
[ ! -e "$first/qmpluginprefs.txt" ] || fail "/REMOVEPREFERENCES left the preference file"
[ ! -e "$first/Plug-ins" ] || fail "the uninstaller left the plug-in folder it made"

# 4. Each removed through its own entry, the other left whole: the preference files stay
# unless asked for, and so do the host's files and another plug-in.
echo "QMSTAFFSETP_WINDOWX=10" >"$old/qmpluginprefs.txt"
echo "QMSTAFFSETP_WINDOWX=10" >"$new/qmpluginprefs.txt"
uninstall_through_entry "$old"
expect_code 0 "the older host's quiet uninstall"
uninstaller_gone "$old"
[ ! -e "$old/Plug-ins" ] || fail "the plug-in folder the setup program made in $old was left"
[ -z "$(entries_of "$old")" ] || fail "the older host's entry outlived its uninstaller"
[ -f "$old/qmpluginprefs.txt" ] || fail "the uninstaller removed the preference file unasked"
host_intact "$old" "$host32"
check_installed "$new" "$host64" "$plugin64"
uninstall_through_entry "$new"
expect_code 0 "the newer host's quiet uninstall"
uninstaller_gone "$new"
[ ! -e "$new/Plug-ins/QMStaffSetPanel.dll" ] || fail "the uninstaller left the plug-in"
[ ! -e "$new/Plug-ins/QM Staff Set Panel" ] || fail "the uninstaller left its own folder"
[ -f "$new/Plug-ins/Other.dll" ] || fail "the uninstaller removed another plug-in"
[ -z "$(entries_of "$new")" ] || fail "the newer host's entry outlived its uninstaller"
host_intact "$new" "$host64"
echo "refusals (codes 3, 5, 3, 4, 4, 4); a $old_kind host found under App Paths and a 64-bit" \
     "one given with /D=\"...\\\", each with its own entry; each removed through its entry's quiet" \
     "uninstall command (code 0), the other left whole"
