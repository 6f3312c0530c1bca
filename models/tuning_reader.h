// The creation wizard's reading of tuning files (".md"): 150 note values carried in an RTF document.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

inline constexpr int kTuningHoleCount = 25;
inline constexpr int kTuningNotesPerHole = 6;
inline constexpr int kTuningFieldCount = kTuningHoleCount * kTuningNotesPerHole;

// The six notes of a hole in file order: blow bent two semitones, blow bent one, blow, draw, draw bent
// one, draw bent two.
enum TuningNoteKind : int { NoteSbb = 1, NoteSb = 2, NoteS = 3, NoteA = 4, NoteAb = 5, NoteAbb = 6 };

// Note values of holes 1..25, six each: 0 no note, 1 C ... 12 B.
struct TuningNotes {
    std::array<std::array<int16_t, kTuningNotesPerHole + 1>, kTuningHoleCount + 1> values{};

    // hole 1..25, note 1..6; anything else reads as no note.
    int16_t At(int hole, int note) const {
        if (hole < 1 || hole > kTuningHoleCount || note < 1 || note > kTuningNotesPerHole)
            return 0;
        return values[hole][note];
    }
    void Set(int hole, int note, int16_t value) { values[hole][note] = value; }
    bool operator==(const TuningNotes&) const = default;
};

// Reads the 150 fields of a tuning file's plain text in file order (text after field 150 is ignored).
// False when the text ends before field 150 is closed or a field is not a number, the empty field
// included; the values read before the fault stay in the table.
bool ReadTuningText(const QString& text, TuningNotes& table);
// LoadTuning: the document at `path` into the table; false when it cannot be read or its text is faulty.
bool LoadTuning(const QString& path, TuningNotes& table);
