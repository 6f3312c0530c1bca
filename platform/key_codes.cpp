// The key codes of the editor's keyboard handling.
#include "platform/key_codes.h"

bool IsKeypadDigit(int keyCode) {
    return keyCode >= kKeyNumpad0 && keyCode <= kKeyNumpad9;
}

int KeypadDigit(int keyCode) {
    return IsKeypadDigit(keyCode) ? keyCode - kKeyNumpad0 : -1;
}

int FunctionKey(int n) {
    return n >= 1 && n <= 24 ? kKeyF1 + n - 1 : kKeyNone;
}
