// The key codes the editor's keyboard handling works with (the virtual-key codes of the desktop the
// program was designed on) and the modifier bits that go with them.
#pragma once

// Modifier bits of the Shift argument of the key handlers.
constexpr int kShiftBit = 1;
constexpr int kCtrlBit = 2;
constexpr int kAltBit = 4;

constexpr int kKeyNone = 0;
constexpr int kKeyBack = 8;
constexpr int kKeyTab = 9;
constexpr int kKeyClear = 12; // keypad 5 with Num Lock off
constexpr int kKeyReturn = 13;
constexpr int kKeyShift = 16;
constexpr int kKeyControl = 17;
constexpr int kKeyMenu = 18; // Alt
constexpr int kKeyPause = 19;
constexpr int kKeyCapital = 20;
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyPrior = 33; // Page Up
constexpr int kKeyNext = 34;  // Page Down
constexpr int kKeyEnd = 35;
constexpr int kKeyHome = 36;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;
constexpr int kKeyInsert = 45;
constexpr int kKeyDelete = 46;
constexpr int kKey0 = 48; // main keyboard digits 48..57
constexpr int kKey9 = 57;
constexpr int kKeyA = 65; // letters 65..90
constexpr int kKeyZ = 90;
constexpr int kKeyNumpad0 = 96; // keypad digits 96..105
constexpr int kKeyNumpad9 = 105;
constexpr int kKeyMultiply = 106;
constexpr int kKeyAdd = 107;
constexpr int kKeySubtract = 109;
constexpr int kKeyDecimal = 110;
constexpr int kKeyDivide = 111;
constexpr int kKeyF1 = 112; // F1..F24 are 112..135
constexpr int kKeyF12 = 123;
constexpr int kKeyF24 = 135;
constexpr int kKeyNumLock = 144;
constexpr int kKeyScroll = 145;

// True for the keypad digits 96..105.
bool IsKeypadDigit(int keyCode);
// The digit 0..9 of a keypad digit key, -1 for any other key.
int KeypadDigit(int keyCode);
// The key code of function key Fn (n from 1 to 24), kKeyNone otherwise.
int FunctionKey(int n);
