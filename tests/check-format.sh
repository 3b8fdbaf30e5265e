#!/bin/sh
# Fails, naming the files, when a C++ source of the project differs from what clang-format
# makes of it with the project's .clang-format. The fuzz corpora are data, not code.
#   check-format.sh SOURCE_DIR [CLANG_FORMAT]
cd "${1:?usage: $0 SOURCE_DIR [CLANG_FORMAT]}" || exit 2
format=${2:-clang-format}
command -v "$format" >/dev/null || { echo "$format is not installed"; exit 1; }

unformatted=$(find demo framework platform resources shell simhost staffsetpanel tests \
    -path tests/fuzz/grown -prune -o -path tests/fuzz/corpus -prune -o \
    -type f \( -name '*.h' -o -name '*.cpp' \) -print | sort | while read -r file; do
    "$format" --style=file "$file" | cmp -s - "$file" || echo "$file"
done)
[ -z "$unformatted" ] && exit 0
echo "not formatted as .clang-format asks (clang-format -i FILE mends each):"
echo "$unformatted" | sed 's/^/    /'
exit 1
