// The score in memory: the records of Partition, their field access, new event slots and key letters.
#pragma once

#include "core/event_record.h"
#include "core/loose_value.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class ErrorReporter;
class SettingsSource;

constexpr int kRecordCount = 5001; // records 0..5000
constexpr int kLastRecord = 5000;
// Note entry fills at most records 2..4999: the message of the limit speaks of 5000 notes.
constexpr int kNoteLimit = 5000;
constexpr int kLastSlot = 4999;
constexpr int kNoteFieldCount = 32;                     // the longest records written have 26 fields
inline constexpr char16_t kFieldSeparator = u'\u00A4';  // "¤"
inline constexpr char16_t kRecordSeparator = u'\u00A7'; // "§"

// The records a new score holds.
inline const QString kDefaultPropertiesRecord =
    QStringLiteral("Nouveau titre\u00A4Auteur\u00A4") + QString(22, QChar(kFieldSeparator));
inline const QString kDefaultSignatureRecord =
    QStringLiteral("10\u00A44\u00A44\u00A4") + QString(24, QChar(kFieldSeparator));

// What a new event slot holds while the score is laid out for it: a quarter note at position 5, hole 1, blow.
inline const QString kSlotPlaceholderRecord =
    QStringLiteral("2\u00A45\u00A41\u00A41\u00A40\u00A4Faux\u00A4Faux\u00A4Faux\u00A4\u00A40\u00A40\u00A4");

// The score and the state mirrored from its records 0 and 1.
struct ScoreState {
    std::vector<QString> Partition = std::vector<QString>(kRecordCount);
    int16_t CurrentNote = 1;
    // The split buffer of ExtractNoteAll: entry k is field k of the last record split.
    std::array<QString, kNoteFieldCount> NoteFields;

    int16_t TimeSigBeats = 4;
    int16_t TimeSigUnit = 4;
    // Entries 1..7 in the orders F C G D A E B and B E A D G C F; entry 0 is always false.
    std::array<bool, 8> KeySharps{};
    std::array<bool, 8> KeyFlats{};
    int16_t StrongBeatEighths = 2;
    int16_t Tempo = 120;
    int16_t BeatWidth = 150;
};

// Field `field` of record `index` as text; the empty text for an empty record; -1 after a failure.
// Field -1 splits the record into NoteFields and gives 0.
LooseValue ExtractNote(ScoreState& score, int index, int field, ErrorReporter& errors);
// The same, for a field named by the record kind it belongs to.
inline LooseValue ExtractNote(ScoreState& score, int index, EventField field, ErrorReporter& errors) {
    return ExtractNote(score, index, static_cast<int>(field), errors);
}
inline LooseValue ExtractNote(ScoreState& score, int index, SignatureField field, ErrorReporter& errors) {
    return ExtractNote(score, index, static_cast<int>(field), errors);
}
// Splits record `index` into NoteFields; an empty record leaves them as they are.
void ExtractNoteAll(ScoreState& score, int index, ErrorReporter& errors);
// Field `field` of record 0; a missing field 6 gives the default spacing setting.
LooseValue ExtractPropriété(const ScoreState& score, int field, ErrorReporter& errors,
                            SettingsSource& settings);
// The rank 1..7 of the letter of staff position `position` in the order of sharps (order 1) or flats
// (order 2); 0 (the empty value) outside positions 1..22 or orders 1..2.
int KeyLetterIndex(int position, int order);
// The first empty record at or after 2 (the end of the score), kRecordCount when none.
int FirstEmptyRecord(const ScoreState& score);

// What NewNote needs from the score view once the placeholder stands in its slot.
class NoteSlotView {
public:
    virtual ~NoteSlotView() = default;
    virtual void LayOutScoreView() = 0;
    virtual void SelectCurrentNoteShown() = 0;
    virtual void ScrollToCurrentNote() = 0;
};

struct NoteBufferRecord;
// Opens a new event slot after the last event and makes it CurrentNote; false at the 5000-note limit.
bool NewNote(ScoreState& score, NoteBufferRecord& buffer, ErrorReporter& errors, NoteSlotView& view);
