// The history of undo and redo: each step keeps only the records it changed, old and new, and the state
// mirrored from records 0 and 1 before and after it.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

struct ScoreState;

// What a step did, for the captions of "Annuler" and "Rétablir".
enum class UndoAction : uint8_t {
    Modification,  // a change no command named
    Saisie,        // a note committed
    Insertion,     // "Insérer un temps"
    Suppression,   // "Supprimer un temps   ", Backspace, Delete
    Coupe,         // "Couper"
    Collage,       // "Coller"
    Propriétés,    // the properties dialog
    Signature,     // the signature dialog
    BarreMesure,   // the bar-line dialog
    Accord,        // a chord added or taken away
    Texte,         // the text above a note
    Retablage,     // a re-tabulation
    Transposition, // Partition > "Transposer..."
};

// The steps kept: the oldest is forgotten beyond them.
constexpr size_t kUndoStepLimit = 1000;

// The key, time signature, tempo and spacing that the score state mirrors from records 0 and 1.
struct ScoreMirror {
    int16_t TimeSigBeats = 4;
    int16_t TimeSigUnit = 4;
    std::array<bool, 8> KeySharps{};
    std::array<bool, 8> KeyFlats{};
    int16_t StrongBeatEighths = 2;
    int16_t Tempo = 120;
    int16_t BeatWidth = 150;
    bool operator==(const ScoreMirror&) const = default;
};

ScoreMirror MirrorOf(const ScoreState& score);
void PutMirror(ScoreState& score, const ScoreMirror& mirror);

// One change of the score as a splice: from record `first` on, the records `before` became `after`, the
// records past them moving up or down together (an insertion or a cut changes one place, not every
// record after it). The texts share their data with the score's.
struct UndoStep {
    UndoAction action = UndoAction::Modification;
    int first = 0;
    std::vector<QString> before;
    std::vector<QString> after;
    ScoreMirror mirrorBefore;
    ScoreMirror mirrorAfter;
};

struct UndoHistory {
    std::deque<UndoStep> undo;  // the newest last
    std::vector<UndoStep> redo; // the next to redo last
    // What the change under way since the last snapshot is.
    UndoAction pending = UndoAction::Modification;
    // The mirrored state as it was at the last snapshot (the records are the undo copy).
    ScoreMirror baseMirror;
    // While above 0, the snapshots of the commits inside one command take no step of their own.
    int grouped = 0;
};

// The splice that turns `before` into `after` (both of kRecordCount records); false when they are equal.
bool DiffRecords(const std::vector<QString>& before, const std::vector<QString>& after, UndoStep& step);
// Replaces, from record `first`, the `removed` records by `inserted`, the records after them following;
// the score keeps kRecordCount records.
void SpliceRecords(std::vector<QString>& records, int first, size_t removed,
                   const std::vector<QString>& inserted);

// The change since the last snapshot (`base` and the history's mirror) becomes a step, when there is one:
// the redo steps are forgotten. Then the score as it is becomes the base.
void CloseUndoStep(UndoHistory& history, std::vector<QString>& base, const ScoreState& score);
// A step undone (redone) on the score and moved to the other list; false when there is none.
bool UndoStepBack(UndoHistory& history, std::vector<QString>& base, ScoreState& score);
bool RedoStepForward(UndoHistory& history, std::vector<QString>& base, ScoreState& score);

// The captions of the Edition menu's entries: "Annuler la saisie", "Rétablir le collage"…, or the bare
// "Annuler" and "Rétablir" when there is nothing to take back or to do again.
struct UndoCaptions {
    QString undo;
    QString redo;
};
UndoCaptions UndoMenuCaptions(const UndoHistory& history, const std::vector<QString>& base, bool baseTaken,
                              const ScoreState& score);

// The bytes the history holds beyond the score itself, counting each text as if it were its own copy.
size_t UndoHistoryBytes(const UndoHistory& history);
