#!/bin/sh
# The guide's page as an engraver's browser shows it, in headless Chromium. A copy of the page
# is opened from a folder where nothing lies beside it, with guide-page-check.js added: every
# picture must load from the page itself, every link and resource must be one of the page's
# own anchors or data inside it, each anchor must lead to its heading, and the browser must
# fetch nothing. The page must show as many pictures as the guide names, and be no wider than
# the window, 1280 pixels wide and 420. Then screenshots of the page's top, as the engraver
# first sees it, on a wide screen and in the frame 420 pixels wide (SCREENSHOT with -420
# before .png).
#   guide-page.sh GUIDE_HTML GUIDE_MD SCREENSHOT
set -u
page=$1 guide=$2 screenshot=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "guide.html: $*"; exit 1; }

# Root needs no sandbox here; with no network the browser must not look for updates or
# components, and a profile of its own for each run keeps runs alike.
browse() {
    profile=$(mktemp -d "$work/profile.XXXXXX") || exit 1
    chromium --headless --no-sandbox --disable-gpu --disable-background-networking \
             --disable-component-update --no-first-run --user-data-dir="$profile" "$@" \
             2>>"$work/chromium.log"
}

mkdir "$work/alone" || exit 1
grep -q '^</body>$' "$page" || fail "no line </body> to put the check before"
awk -v check="$here/guide-page-check.js" '
    $0 == "</body>" { print "<script>"; while ((getline line < check) > 0) print line; print "</script>" }
    { print }' "$page" >"$work/alone/guide.html" || exit 1

# On a wide screen and on a narrow one (a phone's, or a window beside the score). Headless
# Chromium makes no window narrower than 500 pixels, so the page is shown in a frame of each
# width, whose report the frame's page copies out (file pages may read each other with
# --allow-file-access-from-files).
for width in 1280 420; do
    cat >"$work/alone/at-$width.html" <<FRAME
<!DOCTYPE html>
<html><body style="margin: 0">
<iframe id="guide" src="guide.html" style="width: ${width}px; height: 900px; border: 0"></iframe>
<script>
window.addEventListener('load', function () {
  var frame = document.getElementById('guide').contentDocument;
  var report = frame && frame.getElementById('guide-check');
  var copy = document.createElement('pre');
  copy.id = 'guide-check';
  copy.textContent = report ? report.textContent : '';
  document.body.appendChild(copy);
});
</script>
</body></html>
FRAME
    browse --virtual-time-budget=10000 --window-size=1400,1000 --allow-file-access-from-files \
        --dump-dom "file://$work/alone/at-$width.html" >"$work/dom.html"
    report=$(sed -n '/<pre id="guide-check">/,/<\/pre>/p' "$work/dom.html" |
             sed -e 's/.*<pre id="guide-check">//' -e 's/<\/pre>.*//' -e 's/&lt;/</g' -e 's/&gt;/>/g' \
                 -e 's/&quot;/"/g' -e 's/&amp;/\&/g')
    [ -n "$report" ] || { grep -v dbus "$work/chromium.log" | tail -n 20; fail "the check did not run in the browser"; }
    [ "$(printf "%s\n" "$report" | sed -n 's/^width //p')" = $width ] ||
        fail "the browser's window was not $width pixels wide: $report"
    pictures=$(printf "%s\n" "$report" | sed -n 's/^pictures //p')
    named=$(grep -c '^!\[.*\](.*)' "$guide")
    faults=$(printf "%s\n" "$report" | grep -v -E '^(pictures|links|width) ')
    [ -z "$faults" ] || { printf "%s\n" "$faults"; fail "shows the faults above $width pixels wide"; }
    [ "$pictures" = "$named" ] || fail "shows $pictures pictures, the guide names $named"
done

narrow=${screenshot%.png}-420.png
mkdir -p "$(dirname "$screenshot")" &&
    browse --hide-scrollbars --window-size=1000,1400 --screenshot="$screenshot" "file://$page" \
        >/dev/null &&
    browse --hide-scrollbars --window-size=500,900 --screenshot="$narrow" \
        "file://$work/alone/at-420.html" >/dev/null || fail "no screenshot"
[ -s "$screenshot" ] && [ -s "$narrow" ] || fail "no screenshot"
echo "guide.html: $(printf "%s\n" "$report" | sed -n 's/^links //p') links and resources, all inside the page;" \
     "$pictures pictures, all shown; no wider than a window 1280 or 420 pixels wide;" \
     "screenshots $screenshot, $narrow"
