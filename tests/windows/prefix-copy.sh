#!/bin/sh
# Makes a copy of the build's Wine prefix beside it, $WINEPREFIX-NAME, the first time (much
# faster than making a new prefix) and keeps it. Each copy has a server of its own: Wine keys
# a server by the prefix directory.
#   prefix-copy.sh WINE NAME [DPI]     with WINEPREFIX naming the base prefix
# With DPI the copy's display has that scale: a scenario that sets the display's scale
# ("display 144 dpi") needs a prefix whose LogPixels is that scale, read by Wine when its
# server starts. Without, it is a lane's prefix (see the build's wine-run).
# WINE runs the build's Windows programs (its wine-run).
set -eu
wine=$1
prefix="${WINEPREFIX:?the base prefix}-$2"
dpi=${3:-}
# The copy with its scale, made beside the prefix and then put in its place.
make_prefix() {
    rm -rf "$prefix.new" &&
        cp -a "$WINEPREFIX" "$prefix.new" 2>/dev/null &&
        { [ -z "$dpi" ] || set_scale; } &&
        rm -rf "$prefix" &&
        mv "$prefix.new" "$prefix"
}
set_scale() {
    WINEPREFIX="$prefix.new" "$wine" reg add 'HKCU\Control Panel\Desktop' \
        /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 &&
        WINEPREFIX="$prefix.new" "$wine" reg add \
            'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
            /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 &&
        # The registry reaches its files when the server ends.
        WINEPREFIX="$prefix.new" wineserver -w
}

# The base prefix's server may be saving its registry (a file written and renamed) while it
# is copied, and cp then fails on a file that vanished: such a copy is made again.
tries=1
while [ ! -f "$prefix/system.reg" ]; do
    make_prefix && break
    [ "$tries" -lt 4 ] || { echo "cannot make $prefix from $WINEPREFIX" >&2; exit 1; }
    tries=$((tries + 1))
    sleep 2
done
# A copy made before the base prefix had Wine's fonts gets them here.
sh "$(dirname "$0")/prefix-fonts.sh" "$prefix" || true
echo "Wine prefix${dpi:+ at $dpi dpi}: $prefix"
