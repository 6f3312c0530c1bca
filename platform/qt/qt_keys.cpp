// Qt key events turned into the editor's key codes and modifier bits.
#include "platform/qt/qt_keys.h"

#include "platform/key_codes.h"

#include <QKeyEvent>
#include <utility>

namespace {

// Keys whose code does not depend on where they sit; the keypad's navigation keys (Num Lock off)
// arrive as these same keys and keep their codes.
constexpr std::pair<int, int> kFixedKeys[] = {
    {Qt::Key_Backspace, kKeyBack},
    {Qt::Key_Tab, kKeyTab},
    {Qt::Key_Backtab, kKeyTab},
    {Qt::Key_Clear, kKeyClear},
    {Qt::Key_Return, kKeyReturn},
    {Qt::Key_Enter, kKeyReturn},
    {Qt::Key_Shift, kKeyShift},
    {Qt::Key_Control, kKeyControl},
    {Qt::Key_Alt, kKeyMenu},
    {Qt::Key_Pause, kKeyPause},
    {Qt::Key_CapsLock, kKeyCapital},
    {Qt::Key_Escape, kKeyEscape},
    {Qt::Key_Space, kKeySpace},
    {Qt::Key_PageUp, kKeyPrior},
    {Qt::Key_PageDown, kKeyNext},
    {Qt::Key_End, kKeyEnd},
    {Qt::Key_Home, kKeyHome},
    {Qt::Key_Left, kKeyLeft},
    {Qt::Key_Up, kKeyUp},
    {Qt::Key_Right, kKeyRight},
    {Qt::Key_Down, kKeyDown},
    {Qt::Key_Insert, kKeyInsert},
    {Qt::Key_Delete, kKeyDelete},
    {Qt::Key_NumLock, kKeyNumLock},
    {Qt::Key_ScrollLock, kKeyScroll},
};

// The keypad's operators; the same characters typed on the main keyboard have other codes.
constexpr std::pair<int, int> kKeypadOperators[] = {
    {Qt::Key_Asterisk, kKeyMultiply}, {Qt::Key_Plus, kKeyAdd},      {Qt::Key_Minus, kKeySubtract},
    {Qt::Key_Period, kKeyDecimal},    {Qt::Key_Comma, kKeyDecimal}, {Qt::Key_Slash, kKeyDivide},
};

int Lookup(const auto& table, int qtKey) {
    for (const auto& [key, code] : table)
        if (key == qtKey)
            return code;
    return kKeyNone;
}

int ShiftBits(Qt::KeyboardModifiers modifiers) {
    int bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= kShiftBit;
    if (modifiers & Qt::ControlModifier)
        bits |= kCtrlBit;
    if (modifiers & Qt::AltModifier)
        bits |= kAltBit;
    return bits;
}

int CodeOf(int qtKey, bool keypad) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return (keypad ? kKeyNumpad0 : kKey0) + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return kKeyA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return kKeyF1 + (qtKey - Qt::Key_F1);
    if (keypad)
        if (const int code = Lookup(kKeypadOperators, qtKey))
            return code;
    return Lookup(kFixedKeys, qtKey);
}

} // namespace

PlatformKey KeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers) {
    return PlatformKey{CodeOf(qtKey, modifiers.testFlag(Qt::KeypadModifier)), ShiftBits(modifiers)};
}

PlatformKey KeyFromQt(const QKeyEvent& event) {
    return KeyFromQt(event.key(), event.modifiers());
}

bool IsModifierKey(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}
