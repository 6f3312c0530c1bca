// The accompaniment chords as note events of channel 3.
#include "midi/accompaniment.h"

#include "core/errors.h"
#include "midi/chord_reader.h"
#include "midi/hex_text.h"
#include "midi/midi_state.h"
#include "midi/track_texts.h"

#include <QStringList>

namespace {

constexpr int kChordNotes = 6;
constexpr int kAccompChannel = 2;

bool IsHexDigit(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// A note code is two hex digits of a MIDI note, 00..7F.
bool IsNoteCode(const QString& code) {
    return code.size() == 2 && IsHexDigit(code[0]) && IsHexDigit(code[1]) && HexTextValue(code) < 0x80;
}

// The usable note codes of the chord, in order; `clean` turns false when a code is not a note.
QStringList ChordNoteCodes(ScoreState& score, ErrorReporter& errors, int record, bool& clean) {
    QStringList codes;
    for (int part = 1; part <= kChordNotes; ++part) {
        const LooseValue code = ExtractAccord(score, record, part, errors);
        if (code.IsNumber())
            return {}; // the chord text cannot be read: the reader has reported it
        const QString text = code.ToText();
        if (text.isEmpty())
            continue;
        if (IsNoteCode(text))
            codes.append(text);
        else
            clean = false;
    }
    return codes;
}

void AppendChordNotes(QString& events, const QStringList& codes, QLatin1String velocity) {
    for (const QString& code : codes) {
        events.append(code);
        events.append(velocity);
        events.append(QLatin1String("00 "));
    }
    events.chop(3);
}

} // namespace

bool AddChordEvents(MidiState& midi, ScoreState& score, ErrorReporter& errors, int record, int32_t duration) {
    if (record == 0)
        return true;
    bool clean = true;
    const QStringList codes = ChordNoteCodes(score, errors, record, clean);
    if (codes.isEmpty()) {
        midi.AccompLeadIn += duration;
        return clean;
    }
    QString& events = midi.AccompEvents;
    if (!events.endsWith(QLatin1Char(' ')))
        events.append(QLatin1Char(' '));
    AppendVarLen(events, midi.AccompLeadIn);
    events.append(QLatin1String(" 92 "));
    midi.AccompLeadIn = 0;
    AppendChordNotes(events, codes, QLatin1String(" 5F "));
    AppendVarLen(events, duration);
    events.append(QLatin1String(" 82 "));
    AppendChordNotes(events, codes, QLatin1String(" 50 "));
    return clean;
}

void WriteAccompanimentTrack(MidiState& midi, ScoreState& score, ErrorReporter& errors, QByteArray& bytes) {
    midi.AccompEvents.clear();
    midi.AccompEvents.reserve(static_cast<qsizetype>(midi.ChordTable.size()) * 80);
    bool clean = true;
    for (const ChordRow& row : midi.ChordTable)
        clean = AddChordEvents(midi, score, errors, row.record, row.duration) && clean;
    if (!clean) {
        const QString message =
            QStringLiteral("Une erreur s'est produite lors de la création de l'accompagnement.");
        errors.ReportError(6, QStringLiteral("Brisalto"), message);
    }
    // The events end with a blank; a track whose chords had no usable note holds the set-up alone.
    midi.AccompEvents.chop(1);
    const TrackSetup setup{2, kAccompChannel, ProgramByte(midi.AccInstrumentCode),
                           ProgramByte(midi.AccInstrumentCode), VolumeByte(midi.AccVolumeCode)};
    QString track = TrackHeadingText(midi.AccompEvents.size());
    track.append(QLatin1Char(' '));
    track.append(TrackSetupText(setup));
    track.append(midi.AccompEvents);
    track.append(QLatin1String(" 00 FF 2F 00"));
    WriteHexBytes(bytes, track);
}
