// The wizard's drawing of a tuning as positions: the harmonica's ends, its holes and the six note names
// of each hole, in twips of the drawing box.
#pragma once

#include "models/tuning_reader.h"

#include <QString>
#include <array>
#include <vector>

struct TuningLabel {
    QString text;
    int left = 0;
    int top = 0;
};

struct TuningHoleDrawing {
    int x = 0;                         // the hole picture's left, its top being kHolePictureTop
    std::array<TuningLabel, 6> labels; // note 1..6 of the hole at index 0..5
};

struct TuningDrawing {
    int leftEndX = 0;
    std::vector<TuningHoleDrawing> holes; // hole 1 first
    int rightEndX = 0;
    int boxWidth = 0;
    int windowWidth = 0;
};

inline constexpr int kHolePictureTop = 720;
inline constexpr int kWizardMinWidth = 5430;

// The name a value is shown with: "." for no note, "C" ... "B", "/" for a value that names no note.
QString NoteValueName(int value);
// DrawTuning for N holes (0..25 are drawn) in a window `windowWidth` wide: where everything stands, the
// box's width and the window's width afterwards.
TuningDrawing DrawTuning(const TuningNotes& table, int N, int windowWidth);
