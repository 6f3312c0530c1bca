#!/usr/bin/env bash
# default_view_screenshot.sh BUILD_DIR OUT.png [SCORE]: Brisalto under Xvfb and openbox with the delivered
# settings (the default view size) and a score on its command line; one screenshot of the screen, with a
# 1:1 detail of the first line beside it as OUT-detail.png. Needs xvfb, xauth, openbox and imagemagick.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(realpath -m "$2")
root=$(cd "$(dirname "$0")/.." && pwd)
score=$(realpath "${3:-$root/tests/render/fixtures/rhythms.bsl}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/bin/." "$work/"
mkdir -p "$(dirname "$out")"
(cd "$work" && XDG_RUNTIME_DIR=$work xvfb-run -a -s "-screen 0 1280x800x24" sh -c '
    openbox &
    sleep 1
    ./Brisalto "'"$score"'" &
    pid=$!
    sleep 4
    import -window root "'"$out"'"
    kill $pid
')
convert "$out" -crop 800x330+0+90 +repage "${out%.png}-detail.png"
echo "wrote $out"
