// What the last complete layout was made from, so that a layout asked again of the same score, width and
// margins keeps the places it left.
#pragma once

#include "core/score.h"
#include "render/display_state.h"

#include <array>
#include <vector>

struct LayoutState;

struct LayoutInputs {
    bool Valid = false;
    int SurfaceWidth = 0;
    int16_t LeftMargin = 0;
    int16_t RightMargin = 0;
    int16_t TimeSigBeats = 0;
    int16_t TimeSigUnit = 0;
    int16_t StrongBeatEighths = 0;
    int16_t BeatWidth = 0;
    std::array<bool, 8> KeySharps{};
    std::array<bool, 8> KeyFlats{};
    // Shared copies of the records: a record written since no longer shares its text with its copy.
    std::vector<QString> Partition;
    // Fields 0..FieldsRestored-1 of the split buffer as the layout left them.
    int FieldsRestored = 0;
    std::array<QString, kNoteFieldCount> NoteFieldsAfter;
    int16_t KeySigWidth = 500;
    int16_t KeySigExtra = 0;
};

// Whether the last complete layout was made from these records, signature, margins and width: its places
// are those a layout would give now.
bool LayoutIsCurrent(const LayoutState& layout, const ScoreState& score, const DisplayState& display,
                     int surfaceWidth);
// Whether a layout of `score` at that width would only repeat the last one; when it would, the score's
// split buffer and the key signature's widths are left as that layout left them.
bool RepeatsLastLayout(LayoutState& layout, ScoreState& score, const DisplayState& display, int surfaceWidth);
// Keeps what a complete layout that reported nothing was made from and what it left.
void RememberLayout(LayoutState& layout, const ScoreState& score, const DisplayState& display,
                    int surfaceWidth, int fieldsRestored);
