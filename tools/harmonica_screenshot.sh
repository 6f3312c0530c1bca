#!/usr/bin/env bash
# harmonica_screenshot.sh BUILD_DIR OUT.png: Brisalto under Xvfb with a version-1 score imported from its
# command line and setting 46 saying the virtual harmonica was open, so that it opens at start-up near the
# lower right corner; the mouse on the lower half of its hole 4; one screenshot.
# Needs xvfb, xauth, xdotool and imagemagick.
set -euo pipefail
out=$(realpath -m "$2")
source "$(dirname "$0")/screenshot_program_copy.sh"
# Setting 46 (the 47th field of Param.rtf's text) becomes "Vrai".
python3 - <<'PY'
import re
text = open("Param.rtf", encoding="cp1252").read()
head, body = text.split(r"\fs20 ", 1)
fields = body.split(r"\'a4")
fields[46] = "Vrai"
open("Param.rtf", "w", encoding="cp1252").write(head + r"\fs20 " + r"\'a4".join(fields))
PY
export XDG_RUNTIME_DIR=$work
xvfb-run -a -s "-screen 0 1280x800x24" sh -c '
    ./Brisalto "'"$root"'/tests/files/fixtures/clair_de_lune.hrm" &
    pid=$!
    sleep 4
    # The harmonica window: hole 4 (box 3) starts 1700 twips into it, the holes 410 twips down.
    eval "$(xdotool search --name "Harmonica virtuel" getwindowgeometry --shell | tail -n +1)"
    xdotool mousemove $((X + 120)) $((Y + 55))
    sleep 1
    import -window root "'"$out"'"
    kill $pid
'
echo "wrote $out"
