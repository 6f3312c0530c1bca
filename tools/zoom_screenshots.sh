#!/usr/bin/env bash
# zoom_screenshots.sh BUILD_DIR OUT_DIR: Brisalto under Xvfb with a score on its command line, once with
# the score view at 100 % and once at 200 % (setting 49), one screenshot each: OUT_DIR/zoom_100.png and
# OUT_DIR/zoom_200.png. Needs xvfb, xauth and imagemagick.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(realpath -m "$2")
root=$(cd "$(dirname "$0")/.." && pwd)
score=${SCORE:-$root/tests/render/fixtures/rhythms.bsl}
mkdir -p "$out"
for zoom in 100 200; do
    work=$(mktemp -d)
    cp -r "$build/bin/." "$work/"
    # Setting 49 (the 50th field of Param.rtf's text) is the score view's zoom.
    ZOOM=$zoom python3 - "$work/Param.rtf" <<'PY'
import os, sys
path = sys.argv[1]
text = open(path, encoding="cp1252").read()
head, body = text.split(r"\fs20 ", 1)
fields = body.split(r"\'a4")  # the values, then the text after the last separator
if len(fields) > 50:
    fields[49] = os.environ["ZOOM"]
else:
    fields.insert(49, os.environ["ZOOM"])
open(path, "w", encoding="cp1252").write(head + r"\fs20 " + r"\'a4".join(fields))
PY
    (cd "$work" && XDG_RUNTIME_DIR=$work xvfb-run -a -s "-screen 0 1280x800x24" sh -c '
        ./Brisalto "'"$score"'" &
        pid=$!
        sleep 4
        import -window root "'"$out/zoom_$zoom.png"'"
        kill $pid
    ')
    rm -rf "$work"
    echo "wrote $out/zoom_$zoom.png"
done
