// The tuning table: for each of 25 holes, the six notes it gives, as pitch-class values.
#pragma once

#include <QtGlobal>
#include <array>

namespace brisforge {

inline constexpr int kTuningHoles = 25;
inline constexpr int kNotesPerHole = 6;
inline constexpr int kTuningFields = kTuningHoles * kNotesPerHole;

// The six notes of a hole in file order: blow bent two semitones, blow bent one, blow, draw, draw bent
// one, draw bent two.
enum TuningNote : int { NoteSbb = 1, NoteSb = 2, NoteS = 3, NoteA = 4, NoteAb = 5, NoteAbb = 6 };

// Note values: 0 no note, 1 C ... 12 B, always for a harmonica in C.
struct TuningValues {
    std::array<qint16, kTuningFields> fields{};

    // Field 6 x (hole - 1) + note of the file, counted from 0; hole 1..25, note 1..6.
    static constexpr int FieldIndex(int hole, int note) { return kNotesPerHole * (hole - 1) + note - 1; }

    qint16 At(int hole, int note) const { return fields[FieldIndex(hole, note)]; }
    void Set(int hole, int note, qint16 value) { fields[FieldIndex(hole, note)] = value; }
    void Clear() { fields.fill(0); }

    bool operator==(const TuningValues&) const = default;
};

} // namespace brisforge
