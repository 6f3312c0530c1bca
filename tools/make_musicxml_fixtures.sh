#!/usr/bin/env bash
# Writes the MusicXML fixtures of tests/convert/musicxml/ again: each <name>.records (one score record a
# line, records 0 and 1 first) becomes the score <name>.bsl, which brisalto-convert writes as <name>.musicxml
# and <name>.mxl; MuseScore 3 reads both back into <name>.musicxml.mid and <name>.mxl.mid, and prints the
# first as docs/musicxml/<name>.png; MuseScore 3 also writes the import fixtures again (see the end). Needs mscore3 (musescore3), pdftoppm (poppler-utils), mogrify
# (imagemagick) and a built tree.
# Usage: tools/make_musicxml_fixtures.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
convert="$build/bin/brisalto-convert"
fixtures=tests/convert/musicxml
pictures=docs/musicxml
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$pictures"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work"

for records in "$fixtures"/*.records; do
    name="$(basename "$records" .records)"
    # A score document may be its plain text: the records, each followed by "§", 5001 of them.
    /usr/bin/python3 - "$records" "$work/$name.bsl" <<'PY'
import sys
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
records = lines + [""] * (5001 - len(lines))
open(sys.argv[2], "w", encoding="utf-8").write("".join(r + "\u00a7" for r in records))
PY
    "$convert" "$work/$name.bsl" "$fixtures/$name.bsl"
    "$convert" "$fixtures/$name.bsl" "$fixtures/$name.musicxml"
    "$convert" "$fixtures/$name.bsl" "$fixtures/$name.mxl"
    mscore3 -o "$fixtures/$name.musicxml.mid" "$fixtures/$name.musicxml"
    mscore3 -o "$fixtures/$name.mxl.mid" "$fixtures/$name.mxl"
    mscore3 -o "$work/$name.pdf" "$fixtures/$name.musicxml"
    pdftoppm -png -r 110 -singlefile "$work/$name.pdf" "$pictures/$name"
    mogrify -trim +repage -bordercolor white -border 24 "$pictures/$name.png"
done

# The import's fixtures: MuseScore 3 writes each hand-written tests/musicxml/import/<name>.musicxml again as
# ms_<name>.musicxml and ms_<name>.mxl, the files the import must read into the same records.
imports=tests/musicxml/import
for source in "$imports"/*.musicxml; do
    name="$(basename "$source" .musicxml)"
    case "$name" in ms_*) continue ;; esac
    mscore3 -o "$imports/ms_$name.musicxml" "$source"
    mscore3 -o "$imports/ms_$name.mxl" "$source"
    cp "$imports/ms_$name.musicxml" "$imports/ms_$name.mxl" "$source" fuzz/corpus/musicxml_import/
done
