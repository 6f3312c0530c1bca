// The accompaniment chords as note events of channel 3.
#include "midi/accompaniment.h"

#include "core/errors.h"
#include "core/event_record.h"
#include "core/score.h"
#include "midi/chord_reader.h"
#include "midi/hex_text.h"
#include "midi/midi_state.h"
#include "midi/track_texts.h"

#include "midi/event_reader.h"

#include <array>
#include <optional>

namespace {

constexpr int kChordNotes = 6;
constexpr int kAccompChannel = 2;
// A chord part this long is not a chord part: the part reader gives up on it.
constexpr qsizetype kChordPartGuard = 10001;

bool IsHexDigit(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// The note a code stands for: two hex digits of a MIDI note, 00..7F; -1 for anything else.
int NoteOfCode(QStringView code) {
    if (code.size() != 2 || !IsHexDigit(code[0]) || !IsHexDigit(code[1]))
        return -1;
    const auto note = static_cast<int>(HexTextValue(code));
    return note < 0x80 ? note : -1;
}

struct ChordNotes {
    std::array<int, kChordNotes> notes{};
    int count = 0;
    bool clean = true; // false when a code is not a note
};

void Keep(ChordNotes& chord, QStringView code) {
    if (code.isEmpty())
        return;
    const int note = NoteOfCode(code);
    if (note < 0)
        chord.clean = false;
    else
        chord.notes[chord.count++] = note;
}

// The six codes of a well-formed chord text, split in one pass; false when a part is missing or too
// long, which the part reader then reports.
bool SplitCodes(QStringView text, std::array<QStringView, kChordNotes>& codes) {
    qsizetype start = 0;
    for (int part = 0; part <= kChordNotes; ++part) {
        const qsizetype end = FindChar(text, u'%', start);
        if (end < 0 || end - start >= kChordPartGuard)
            return false;
        if (part > 0)
            codes[part - 1] = text.sliced(start, end - start);
        start = end + 1;
    }
    return true;
}

// The usable notes of the chord, in order.
ChordNotes ReadChordNotes(ScoreState& score, ErrorReporter& errors, int record) {
    ChordNotes chord;
    const RecordFields fields(score.Partition[record]);
    std::array<QStringView, kChordNotes> codes;
    if (fields.Present(EventField::Chord) && SplitCodes(fields.View(EventField::Chord), codes)) {
        for (QStringView code : codes)
            Keep(chord, code);
        return chord;
    }
    const LooseValue field = ExtractNote(score, record, EventField::Chord, errors);
    if (field.IsNumber())
        return chord; // the record has no chord field: the reader has reported it
    const QString text = field.ToText();
    for (int part = 1; part <= kChordNotes; ++part) {
        const LooseValue code = ChordTextPart(text, record, part, errors);
        if (code.IsNumber())
            return ChordNotes{}; // the chord text cannot be read: the reader has reported it
        Keep(chord, code.ToText());
    }
    return chord;
}

void AppendChordNotes(QString& events, const ChordNotes& chord, QLatin1String velocity) {
    for (int i = 0; i < chord.count; ++i) {
        if (i > 0)
            events.append(QLatin1String("00 ")); // running status: the next note
        AppendHexByte(events, chord.notes[i]);
        events.append(velocity);
    }
}

} // namespace

bool AddChordEvents(MidiState& midi, ScoreState& score, ErrorReporter& errors, int record, int32_t duration) {
    if (record <= 0 || record > kLastRecord)
        return true;
    const ChordNotes chord = ReadChordNotes(score, errors, record);
    if (chord.count == 0) {
        midi.AccompLeadIn += duration;
        return chord.clean;
    }
    QString& events = midi.AccompEvents;
    if (!events.endsWith(QLatin1Char(' ')))
        events.append(QLatin1Char(' '));
    AppendVarLen(events, midi.AccompLeadIn);
    events.append(QLatin1String(" 92 "));
    midi.AccompLeadIn = 0;
    AppendChordNotes(events, chord, QLatin1String(" 5F "));
    AppendVarLen(events, duration);
    events.append(QLatin1String(" 82 "));
    AppendChordNotes(events, chord, QLatin1String(" 50 "));
    return chord.clean;
}

void BuildAccompEvents(MidiState& midi, ScoreState& score, ErrorReporter& errors) {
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
}

void AppendAccompanimentChunk(const MidiState& midi, QByteArray& bytes) {
    const TrackSetup setup{2, kAccompChannel, ProgramByte(midi.AccInstrumentCode),
                           ProgramByte(midi.AccInstrumentCode), VolumeByte(midi.AccVolumeCode)};
    QString track = TrackHeadingText(midi.AccompEvents.size());
    track.append(QLatin1Char(' '));
    track.append(TrackSetupText(setup));
    track.append(midi.AccompEvents);
    track.append(QLatin1String(" 00 FF 2F 00"));
    WriteHexBytes(bytes, track);
}

void WriteAccompanimentTrack(MidiState& midi, ScoreState& score, ErrorReporter& errors, QByteArray& bytes) {
    BuildAccompEvents(midi, score, errors);
    AppendAccompanimentChunk(midi, bytes);
}
