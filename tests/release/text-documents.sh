#!/bin/sh
# The engraver's text documents as Notepad opens them: README.txt and LICENSE.txt end every
# line in CR LF (a bare LF would run the lines together in an old Notepad), LICENSE.txt says
# what LICENSE says, and README.txt names this version's setup program and zips, the list of
# their hashes and the documents beside it.
#   text-documents.sh FOLDER SOURCE_DIR VERSION
# FOLDER holds the documents: the build's documents folder, or an unpacked release.
set -u
folder=$1 source=$2 version=$3
fail() { echo "$folder: $*"; exit 1; }

for document in README.txt LICENSE.txt; do
    [ -s "$folder/$document" ] || fail "$document is missing or empty"
    # Lines whose end is not CR LF: a bare LF, or a last line without its line end.
    bare=$(awk 'BEGIN { RS = "\n" } !/\r$/ { n++ } END { print n + 0 }' "$folder/$document")
    [ "$bare" = 0 ] || fail "$document has $bare lines not ended by CR LF"
    [ "$(tail -c 2 "$folder/$document" | od -An -c | tr -d ' ')" = '\r\n' ] ||
        fail "$document does not end in CR LF"
    sed 's/\r$//' "$folder/$document" | grep -q "$(printf '\r')" && fail "$document has a lone CR"
done
tr -d '\r' <"$folder/LICENSE.txt" | cmp -s - "$source/LICENSE" ||
    fail "LICENSE.txt does not say what LICENSE says"
for name in "QMStaffSetPanel-$version-setup.exe" "QMStaffSetPanel-$version-win32.zip" \
            "QMStaffSetPanel-$version-win64.zip" guide.html LICENSE.txt SHA256SUMS; do
    grep -q -F "$name" "$folder/README.txt" || fail "README.txt does not name $name"
done
echo "README.txt and LICENSE.txt end their lines in CR LF; LICENSE.txt is LICENSE"
