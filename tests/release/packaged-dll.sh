#!/bin/sh
# What an engraver gets: unpacks a release zip as they would, checks it against SHA256SUMS,
# checks that it holds the DLL and the documents an engraver opens (README.txt and LICENSE.txt
# with Windows line ends, guide.html, CHANGELOG.md) and nothing else, then loads the unpacked
# DLL into the simulated host under Wine, opens the panel through the demo scenario, and reads
# its version resource as Windows does.
#   packaged-dll.sh ZIP BUILD_DIR WINE SOURCE_DIR VERSION
# BUILD_DIR is the Windows build whose programs load the DLL, WINE its wine-run.
set -u
zip=$1 build=$2 wine=$3 source=$4 version=$5
name=$(basename "$zip" .zip)
unpacked="$build/unpacked"
rm -rf "$unpacked" && mkdir -p "$unpacked" || exit 1
(cd "$unpacked" && cmake -E tar xf "$zip") || exit 1
dll="$unpacked/$name/QMStaffSetPanel.dll"
fail() { echo "$name: $*"; exit 1; }

sums="$(dirname "$zip")/SHA256SUMS"
expected_sum=$(sed -n "s|  $name/QMStaffSetPanel.dll\$||p" "$sums")
[ -n "$expected_sum" ] || fail "SHA256SUMS does not list the DLL"
[ "$(sha256sum "$dll" | cut -d' ' -f1)" = "$expected_sum" ] || fail "the DLL differs from SHA256SUMS"
# Made again, an archive replaces its lines: each name is listed once.
[ -z "$(cut -c 67- "$sums" | sort | uniq -d)" ] || fail "SHA256SUMS lists a file twice"

contents=$(cd "$unpacked" && find . -type f | sort | tr '\n' ' ')
expected="./$name/CHANGELOG.md ./$name/LICENSE.txt ./$name/QMStaffSetPanel.dll ./$name/README.txt ./$name/guide.html "
[ "$contents" = "$expected" ] || fail "the zip holds $contents instead of $expected"
sh "$source/tests/release/text-documents.sh" "$unpacked/$name" "$source" "$version" || exit 1
grep -q '<img src="data:image/png;base64,' "$unpacked/$name/guide.html" ||
    fail "guide.html holds no picture of its own"

# Wine takes the DLL by its Windows path; forward slashes are separators there too.
windows_dll="Z:$(cd "$(dirname "$dll")" && pwd)/QMStaffSetPanel.dll"
"$wine" "$build/VARLUNE.exe" "$windows_dll" --script "$source/tests/scenarios/demo.scenario" 2>"$unpacked/demo.log" |
    tr -d '\r' >"$unpacked/demo.txt"
diff -u "$source/tests/scenarios/demo.expected" "$unpacked/demo.txt" >"$unpacked/demo.diff" ||
    { cat "$unpacked/demo.diff"; fail "the demo scenario differs with the packaged DLL"; }
NK_MODULE_FILE="$windows_dll" "$wine" "$build/tests/unit_tests.exe" \
    --gtest_filter='ModuleVersion.*' >"$unpacked/version.txt" 2>&1 ||
    { cat "$unpacked/version.txt"; fail "the version resource is not the release's"; }
echo "$name: unpacked, checked against SHA256SUMS, documents present, panel opened" \
     "(demo scenario as expected), version resource read back"
