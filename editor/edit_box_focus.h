// The blinking of the edit box and who owns the keyboard (EditFocus).
#pragma once

struct EditorScope;
struct CoreState;

constexpr int kEditBlinkIntervalMs = 400;

// A tick of the timer `Edit`: the note is shown and cleared alternately while the edit box owns the
// keyboard, and the keyboard goes back to the edit box.
void EditBlinkTick(EditorScope& scope);
// The edit box got or lost the keyboard focus.
void EditBoxGotFocus(CoreState& core);
void EditBoxLostFocus(CoreState& core);
// The main window stopped being the active window.
void MainWindowLostFocus(CoreState& core);
