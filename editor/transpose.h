// Transposing the score by an interval: every note moved and spelled for the new key, the key signature
// changed, the signs written again where the new key and the bar need them.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct ScoreState;
struct LayoutState;

// An interval in letters (diatonic steps) and semitones, both signed: upwards when positive.
struct TransposeInterval {
    int steps = 0;
    int semitones = 0;
};

// The intervals the dialog offers, by name ("Seconde mineure" ... "Octave"), upwards.
struct NamedInterval {
    QString name;
    TransposeInterval interval;
};
const std::vector<NamedInterval>& TransposeIntervals();

// What a transposition writes: the new key, the records of the notes rewritten, and the notes that
// would have left the staff (positions 1..18), brought back inside it by octaves.
struct TransposePlan {
    // False when no key signature of single sharps and flats holds the new key.
    bool ok = true;
    TransposeInterval spelled; // the interval as the new key spells it (an enharmonic step may change it)
    std::array<bool, 8> KeySharps{};
    std::array<bool, 8> KeyFlats{};
    std::vector<std::pair<int, QString>> records; // record index and its new text
    std::vector<int> leaving;                     // record indexes
};

// The transposition of the score by `interval`. The notes sound as the last layout of `score` recorded
// their accidentals; `layout` also gives the bar lines that end the signs of a bar.
TransposePlan PlanTransposition(const ScoreState& score, const LayoutState& layout,
                                TransposeInterval interval);
// Writes the plan into the score: the records, record 1's key and the key signature in memory.
void ApplyTransposition(ScoreState& score, const TransposePlan& plan);
// The key signature as the dialog names it: "2 dièses (Ré majeur)", "Aucune altération (Do majeur)".
QString KeySignatureText(const std::array<bool, 8>& sharps, const std::array<bool, 8>& flats);
// The notes that left the staff as the user numbers them (record index - 1), "3, 7, 12".
QString LeavingNotesText(const TransposePlan& plan);
