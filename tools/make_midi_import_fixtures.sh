#!/usr/bin/env bash
# make_midi_import_fixtures.sh: writes the MIDI files of tests/midi_import/fixtures/ from their sources
# beside them: LilyPond's (*.ly, apt-get install lilypond), MuseScore 3's (*.musicxml, mscore3 from
# tools/install-bench-deps.sh) and abc2midi's (*.abc, apt-get install abcmidi). The round-trip tunes of
# fixtures/tunes/ are written first as the sources of all three by midi_fixture_tunes.py, with the notes
# each holds. The .mid files are committed; run this only to make them again.
set -euo pipefail
tools="$(cd "$(dirname "$0")" && pwd)"
cd "$tools/../tests/midi_import/fixtures"
for source in *.ly; do
    name=${source%.ly}
    lilypond -s -o "$name" "$source"
    mv "$name.midi" "$name.mid"
done
for source in *.musicxml; do
    QT_QPA_PLATFORM=offscreen mscore3 -o "${source%.musicxml}.mid" "$source"
done

python3 "$tools/midi_fixture_tunes.py" tunes
cd tunes
for notes in *.notes; do
    tune=${notes%.notes}
    abc2midi "$tune.abc" -o "${tune}_abc.mid" >/dev/null
    lilypond -s -o "${tune}_ly" "$tune.ly"
    mv "${tune}_ly.midi" "${tune}_ly.mid"
    QT_QPA_PLATFORM=offscreen mscore3 -o "${tune}_mscore.mid" "$tune.musicxml"
done
