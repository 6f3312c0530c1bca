// Mouse clicks on the score view: which record, line or dialog a released button chooses.
#pragma once

#include "core/score.h"
#include "render/display_state.h"
#include "render/layout_state.h"

struct EditorScope;
class CursorView;
class ErrorReporter;

enum class ClickTarget {
    Heading,   // the heading band: the properties dialog
    Signature, // left of a line's first note, the clef and key area, a line without events
    Note,      // record Record
};

struct ScoreClick {
    ClickTarget target = ClickTarget::Signature;
    int Line = 0;           // the text line of the click, after the chord row moved it
    int Record = 1;         // the record chosen, 1 when none
    bool Chord = false;     // the click fell in the chord row above line Line
    bool OpensSlot = false; // the record chosen is the last event: a slot is laid out after it

    bool operator==(const ScoreClick&) const = default;
};

// The target of a click at (x, y) twips on the score view, from the last layout.
ScoreClick HitTestScoreView(const ScoreState& score, const LayoutState& layout, const DisplayState& display,
                            ErrorReporter& errors, int x, int y);

// The mouse buttons the handlers tell apart.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

// A mouse button released on the score view at (x, y) twips.
void ScoreViewMouseUp(EditorScope& scope, int button, int x, int y);
// A mouse button released on the edit box: the right one pops the "Edition" menu up.
void EditBoxMouseUp(CursorView& cursor, int button);
