// Qt key events to the editor's key codes: keypad digits apart from the main keyboard's, Num Lock off.
#include "platform/key_codes.h"
#include "platform/qt/qt_keys.h"

#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* name;
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    int code;
    int shift;
};

class QtKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(QtKeyTest, GivesTheKeyCodeAndModifierBits) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(KeyFromQt(c.qtKey, c.modifiers), (PlatformKey{c.code, c.shift})) << c.name;
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kPad = Qt::KeypadModifier;

INSTANTIATE_TEST_SUITE_P(
    Keys, QtKeyTest,
    ::testing::Values(
        KeyCase{"Up", Qt::Key_Up, kNone, 38, 0}, KeyCase{"Down", Qt::Key_Down, kNone, 40, 0},
        KeyCase{"Left", Qt::Key_Left, kNone, 37, 0}, KeyCase{"Right", Qt::Key_Right, kNone, 39, 0},
        KeyCase{"Space", Qt::Key_Space, kNone, 32, 0}, KeyCase{"Return", Qt::Key_Return, kNone, 13, 0},
        KeyCase{"KeypadEnter", Qt::Key_Enter, kPad, 13, 0},
        KeyCase{"Backspace", Qt::Key_Backspace, kNone, 8, 0}, KeyCase{"Delete", Qt::Key_Delete, kNone, 46, 0},
        KeyCase{"ShiftDelete", Qt::Key_Delete, Qt::ShiftModifier, 46, kShiftBit},
        KeyCase{"Keypad0", Qt::Key_0, kPad, 96, 0}, KeyCase{"Keypad5", Qt::Key_5, kPad, 101, 0},
        KeyCase{"Keypad9", Qt::Key_9, kPad, 105, 0}, KeyCase{"Main0", Qt::Key_0, kNone, 48, 0},
        KeyCase{"Main5", Qt::Key_5, kNone, 53, 0},
        KeyCase{"ShiftedMain5", Qt::Key_5, Qt::ShiftModifier, 53, kShiftBit},
        // Num Lock off: the keypad sends navigation keys with the keypad modifier.
        KeyCase{"Keypad1NumLockOff", Qt::Key_End, kPad, 35, 0},
        KeyCase{"Keypad2NumLockOff", Qt::Key_Down, kPad, 40, 0},
        KeyCase{"Keypad3NumLockOff", Qt::Key_PageDown, kPad, 34, 0},
        KeyCase{"Keypad4NumLockOff", Qt::Key_Left, kPad, 37, 0},
        KeyCase{"Keypad5NumLockOff", Qt::Key_Clear, kPad, 12, 0},
        KeyCase{"Keypad6NumLockOff", Qt::Key_Right, kPad, 39, 0},
        KeyCase{"Keypad7NumLockOff", Qt::Key_Home, kPad, 36, 0},
        KeyCase{"Keypad8NumLockOff", Qt::Key_Up, kPad, 38, 0},
        KeyCase{"Keypad9NumLockOff", Qt::Key_PageUp, kPad, 33, 0},
        KeyCase{"Keypad0NumLockOff", Qt::Key_Insert, kPad, 45, 0},
        KeyCase{"KeypadPointNumLockOff", Qt::Key_Delete, kPad, 46, 0},
        KeyCase{"KeypadPlus", Qt::Key_Plus, kPad, 107, 0},
        KeyCase{"KeypadMinus", Qt::Key_Minus, kPad, 109, 0},
        KeyCase{"KeypadPoint", Qt::Key_Period, kPad, 110, 0},
        KeyCase{"MainMinusHasNoKeypadCode", Qt::Key_Minus, kNone, 0, 0},
        KeyCase{"F1", Qt::Key_F1, kNone, 112, 0}, KeyCase{"F12", Qt::Key_F12, kNone, 123, 0},
        KeyCase{"CtrlT", Qt::Key_T, Qt::ControlModifier, 84, kCtrlBit},
        KeyCase{"CtrlShiftU", Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier, 85, kCtrlBit | kShiftBit},
        KeyCase{"AltA", Qt::Key_A, Qt::AltModifier, 65, kAltBit},
        KeyCase{"ShiftAlone", Qt::Key_Shift, kNone, 16, 0}, KeyCase{"Escape", Qt::Key_Escape, kNone, 27, 0},
        KeyCase{"Unknown", Qt::Key_Eacute, kNone, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A widget keeping the key codes of the keys released on it.
class ReleaseRecorder : public QWidget {
public:
    std::vector<PlatformKey> released;

protected:
    void keyReleaseEvent(QKeyEvent* event) override { released.push_back(KeyFromQt(*event)); }
};

TEST(QtKeyEventTest, KeysReleasedOnAWidgetGiveTheirCodes) {
    ReleaseRecorder widget;
    QTest::keyClick(&widget, Qt::Key_4, Qt::KeypadModifier);
    QTest::keyClick(&widget, Qt::Key_4);
    QTest::keyClick(&widget, Qt::Key_Space);
    QTest::keyClick(&widget, Qt::Key_Delete, Qt::ShiftModifier);
    // Shift itself is released last, as a key of its own.
    EXPECT_EQ(widget.released,
              (std::vector<PlatformKey>{{100, 0}, {52, 0}, {32, 0}, {46, kShiftBit}, {kKeyShift, 0}}));
}

} // namespace
