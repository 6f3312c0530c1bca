#!/usr/bin/env bash
# make_musescore_reading_fixtures.sh: writes again what MuseScore 3 reads in our own MIDI files, the
# fixtures of tests/convert/fixtures/musescore_reads/: each score there (*.bsl) becomes its MIDI file
# with brisalto-convert, and that file MuseScore 3's score (*.mscx) with `mscore3 -o` (mscore3 from
# tools/install-bench-deps.sh). The .mid and .mscx files are committed; run this only to make them again.
# Usage: tools/make_musescore_reading_fixtures.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
converter="$build/bin/brisalto-convert"
cd "$root/tests/convert/fixtures/musescore_reads"
for source in *.bsl; do
    name=${source%.bsl}
    "$converter" "$source" "$name.mid"
    QT_QPA_PLATFORM=offscreen mscore3 -o "$name.mscx" "$name.mid"
done
