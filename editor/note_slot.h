// A new event slot opened on the score view of the editor.
#pragma once

struct EditorScope;

// NewNote over the cursor: the slot is laid out on the score view, selected with the edit box shown
// and scrolled to. False (the limit message shown, nothing changed) when the score is full.
bool NewNote(EditorScope& scope);
