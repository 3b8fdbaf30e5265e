#!/bin/sh
# Writes the .ico file that a picture source (icon.txt) describes: one image per picture, each
# a 32-bit bitmap with its transparency mask, as Windows' icon files hold them.
#   make-icon.sh SOURCE ICO
set -eu
source=$1 ico=$2
# awk spells every byte as an octal escape of printf's, since not every awk writes a zero byte.
bytes=$(awk '
    function byte(v) { out = out sprintf("\\%03o", v % 256) }
    function word(v) { byte(v); byte(int(v / 256)) }
    function dword(v) { word(v % 65536); word(int(v / 65536)) }
    $1 == "colour" { colour[$2] = $3; next }
    $1 == "picture" { size[++n] = $2; row = 0; next }
    /^[^#]/ && n > 0 && NF == 1 {
        if (length($1) != size[n]) { print "row " NR " is not " size[n] " pixels" > "/dev/stderr"; exit 1 }
        pixels[n, row++] = $1
    }
    END {
        offset = 6 + 16 * n
        for (i = 1; i <= n; i++) {
            s = size[i]
            maskRow = int((s + 31) / 32) * 4
            length_[i] = 40 + s * s * 4 + maskRow * s
        }
        out = ""
        word(0); word(1); word(n)
        for (i = 1; i <= n; i++) {
            byte(size[i]); byte(size[i]); byte(0); byte(0); word(1); word(32)
            dword(length_[i]); dword(offset)
            offset += length_[i]
        }
        for (i = 1; i <= n; i++) {
            s = size[i]
            maskRow = int((s + 31) / 32) * 4
            dword(40); dword(s); dword(2 * s); word(1); word(32); dword(0)
            dword(length_[i] - 40); dword(0); dword(0); dword(0); dword(0)
            # Rows from the bottom up, each pixel blue, green, red, opacity.
            for (y = s - 1; y >= 0; y--)
                for (x = 1; x <= s; x++) {
                    c = colour[substr(pixels[i, y], x, 1)]
                    if (c == "") { print "picture " s ": no colour " substr(pixels[i, y], x, 1) > "/dev/stderr"; exit 1 }
                    byte(hex(substr(c, 5, 2))); byte(hex(substr(c, 3, 2))); byte(hex(substr(c, 1, 2)))
                    byte(hex(substr(c, 7, 2)))
                }
            # The mask: a set bit where the picture is transparent.
            for (y = s - 1; y >= 0; y--)
                for (b = 0; b < maskRow; b++) {
                    v = 0
                    for (bit = 0; bit < 8; bit++) {
                        x = b * 8 + bit + 1
                        if (x <= s && hex(substr(colour[substr(pixels[i, y], x, 1)], 7, 2)) == 0)
                            v += 2 ^ (7 - bit)
                    }
                    byte(v)
                }
        }
        print out
    }
    function hex(h,   v, k) {
        v = 0
        for (k = 1; k <= length(h); k++) v = v * 16 + index("0123456789abcdef", tolower(substr(h, k, 1))) - 1
        return v
    }' "$source")
# shellcheck disable=SC2059
printf "$bytes" >"$ico.new" && mv "$ico.new" "$ico"
