// The keys of the note edit box: what each key pressed does to the note being entered, and its commit.
#pragma once

struct EditorScope;

// A key pressed in the edit box pctEdit. KeyCode is one of the codes of platform/key_codes.h (keypad
// digits apart from the main keyboard's), Shift the modifier bits (kShiftBit, kCtrlBit, kAltBit). Runs
// the key's own effect, its commit and its hint, then scrolls the view to the cursor and redraws the
// edit box. The widget calls it for every press, those a held key repeats included (AutoRepeat), and
// never for a release.
void EditBoxKeyDown(EditorScope& scope, int KeyCode, int Shift, bool AutoRepeat = false);

// The commit most keys end with: in place, redrawing the score when RepaintOnChange is 1 and not when
// it is 0; any other setting commits nothing.
void CommitAsSettingSays(EditorScope& scope);
