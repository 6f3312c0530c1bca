#!/usr/bin/env bash
# make_midi_import_fixtures.sh: writes the MIDI files of tests/midi_import/fixtures/ from their sources
# beside them, LilyPond's (*.ly, apt-get install lilypond) and MuseScore 3's (*.musicxml, mscore3 from
# tools/install-bench-deps.sh). The .mid files are committed; run this only to make them again.
set -euo pipefail
cd "$(dirname "$0")/../tests/midi_import/fixtures"
for source in *.ly; do
    name=${source%.ly}
    lilypond -s -o "$name" "$source"
    mv "$name.midi" "$name.mid"
done
for source in *.musicxml; do
    QT_QPA_PLATFORM=offscreen mscore3 -o "${source%.musicxml}.mid" "$source"
done
