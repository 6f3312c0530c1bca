// Where the dotted selection frames of the range dialog stand on the score view.
#pragma once

#include <QRect>

struct DisplayState;
struct LayoutState;

// shpCopy and shpCopy2, in twips of the score view.
struct RangeFrames {
    bool firstVisible = false;
    QRect first;
    bool secondVisible = false;
    QRect second;
};

// The frames of notes startNote..endNote (record index - 1): one frame over the range when both ends
// lie on one line, else one frame round each end. None for a note outside the records.
RangeFrames ShowRangeFrame(const LayoutState& layout, const DisplayState& display, int BeatWidth,
                           int startNote, int endNote);
