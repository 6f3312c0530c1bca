// Qt key events turned into the editor's key codes and modifier bits.
#pragma once

#include <Qt>

class QKeyEvent;

struct PlatformKey {
    int KeyCode = 0; // a code of platform/key_codes.h, kKeyNone for a key the editor has no code for
    int Shift = 0;   // kShiftBit | kCtrlBit | kAltBit
    bool operator==(const PlatformKey&) const = default;
};

// The keypad's digits (Qt's keypad modifier) give the keypad codes 96..105, the main keyboard's digits
// 48..57. With Num Lock off the keypad sends navigation keys (End, Down...) with the keypad modifier:
// they give the codes of those navigation keys, keypad 5 the code of Clear.
PlatformKey KeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);
PlatformKey KeyFromQt(const QKeyEvent& event);
// Shift, Ctrl, Alt, the logo keys and the lock keys: they go with another key and mean nothing alone.
bool IsModifierKey(int qtKey);
