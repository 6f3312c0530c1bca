// Keys that could change notes the user does not see, through the real main window: the full-screen
// window takes the keyboard, a held Right stops at the end, cursor moves leave the score clean, and
// auto-note keeps no sign the user did not type.
#include "core/score.h"
#include "e2e_harness.h"
#include "render/ui/full_screen.h"
#include "support/case_name.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTest>

namespace {

const QString kDeliveredModel = QStringLiteral(BRIS_SOURCE_DIR "/data/Modèles/Richter en C.hm2");

// A quarter note at position `position` with hole `holes` and breath `breath`.
QString Quarter(const char* position, const char* holes, const char* breath) {
    return EventRecord({"2", position, holes, breath, "0", "Faux", "Faux", "Faux", "", "0", "0", "", "Faux"});
}

// Record 1 of a 4/4 score with these key digits (F C G D A E B for sharps "1", B E A D G C F for flats "2").
QString Signature(const QString& keyDigits) {
    return QStringLiteral("10¤4¤4¤") + keyDigits + QStringLiteral("¤¤¤¤¤¤2¤0¤¤¤¤¤¤");
}

class E2eOutOfSightTest : public EditorHarness {
protected:
    void OpenThreeNotes() {
        OpenScoreWith({Quarter("9", "4", "1"), Quarter("8", "4", "2"), Quarter("7", "5", "1")});
        ASSERT_EQ(CurrentNote(), 2);
        ASSERT_FALSE(t.app.core.Dirty);
    }
    // A key press as the window system sends it to whatever has the keyboard.
    void PressWhereTheKeyboardIs(Qt::Key key, bool autoRepeat = false) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
        if (QWidget* now = QApplication::focusWidget())
            QApplication::sendEvent(now, &release);
    }
    QWidget* EditBox() const { return window.findChild<QWidget*>(QStringLiteral("pctEdit")); }
};

struct FullScreenKeyCase {
    const char* name;
    Qt::Key key;
};

class FullScreenKeyTest : public E2eOutOfSightTest,
                          public ::testing::WithParamInterface<FullScreenKeyCase> {};

TEST_P(FullScreenKeyTest, AnyKeyClosesItWithoutReachingTheScore) {
    OpenThreeNotes();
    const std::vector<QString> before = t.app.score.Partition;
    Key(Qt::Key_F, Qt::ControlModifier);
    fFull* full = Shown<fFull>();
    ASSERT_NE(full, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(full));
    EXPECT_EQ(QApplication::focusWidget(), full) << "the full-screen window has the keyboard";

    PressWhereTheKeyboardIs(GetParam().key);

    EXPECT_EQ(Shown<fFull>(), nullptr) << "the key closed full screen";
    EXPECT_EQ(t.app.score.Partition, before) << "the hidden notes are as they were";
    EXPECT_EQ(CurrentNote(), 2);
    EXPECT_FALSE(t.app.core.Dirty);
    // The keyboard is the edit box's again.
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == EditBox(); }));
    EXPECT_TRUE(t.app.core.EditFocus);
    PressWhereTheKeyboardIs(Qt::Key_Right);
    EXPECT_EQ(CurrentNote(), 3);
}

INSTANTIATE_TEST_SUITE_P(, FullScreenKeyTest,
                         ::testing::Values(FullScreenKeyCase{"Escape", Qt::Key_Escape},
                                           FullScreenKeyCase{"Space", Qt::Key_Space},
                                           FullScreenKeyCase{"Down", Qt::Key_Down},
                                           FullScreenKeyCase{"Right", Qt::Key_Right},
                                           FullScreenKeyCase{"Letter", Qt::Key_A}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(E2eOutOfSightTest, AHeldRightStopsAtTheSlotAfterTheLastNote) {
    OpenThreeNotes();
    EditBox()->setFocus();
    PressWhereTheKeyboardIs(Qt::Key_Right);
    for (int repeat = 0; repeat < 20; ++repeat)
        PressWhereTheKeyboardIs(Qt::Key_Right, true);
    EXPECT_EQ(FirstEmptyRecord(t.app.score), 5) << "no note was added";
    EXPECT_EQ(CurrentNote(), 5) << "the cursor waits on the empty slot";
    EXPECT_FALSE(t.app.core.Dirty);
    // A press of its own opens the next slot.
    PressWhereTheKeyboardIs(Qt::Key_Right);
    EXPECT_EQ(FirstEmptyRecord(t.app.score), 6);
    EXPECT_EQ(CurrentNote(), 6);
}

TEST_F(E2eOutOfSightTest, MovingTheCursorLeavesTheScoreClean) {
    OpenThreeNotes();
    for (const auto& [name, key] :
         {std::pair{"Right", Qt::Key_Right}, std::pair{"End", Qt::Key_End}, std::pair{"Left", Qt::Key_Left},
          std::pair{"Home", Qt::Key_Home}, std::pair{"Right", Qt::Key_Right}}) {
        Key(key);
        EXPECT_FALSE(t.app.core.Dirty) << name;
    }
    EXPECT_EQ(CurrentNote(), 3);
    // A change still marks it.
    Key(Qt::Key_Up);
    EXPECT_TRUE(t.app.core.Dirty);
}

// Auto-note asked again at every key of one note: a sign given by an earlier, provisional answer is
// the model's, not the user's, and the key's own sign is not written again.
struct AutoNoteKeysCase {
    const char* name;
    const char* keyDigits;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    QString expected;
};

class AutoNoteKeysTest : public E2eOutOfSightTest, public ::testing::WithParamInterface<AutoNoteKeysCase> {};

TEST_P(AutoNoteKeysTest, TheNoteCarriesOnlyTheSignItNeeds) {
    const AutoNoteKeysCase& c = GetParam();
    t.app.score.Partition[1] = Signature(QString::fromLatin1(c.keyDigits));
    OpenScoreWith({Quarter("10", "", "0")});
    t.fileDialogs.openAnswers << kDeliveredModel;
    Choose(window.mnuAssistants, QStringLiteral("Charger un modèle"));
    Choose(window.mnuAssistants, QStringLiteral("Auto-Note inactif"));
    ASSERT_TRUE(t.app.model.AutoNoteOn);
    t.app.core.EditFocus = true;
    for (const auto& [key, modifiers] : c.keys)
        Key(key, modifiers);
    EXPECT_EQ(Record(2), c.expected);
}

const auto kDigit3 = std::pair{Qt::Key_3, Qt::KeyboardModifiers(Qt::KeypadModifier)};
const auto kDigit4 = std::pair{Qt::Key_4, Qt::KeyboardModifiers(Qt::KeypadModifier)};
const auto kSpace = std::pair{Qt::Key_Space, Qt::KeyboardModifiers()};
const auto kBend = std::pair{Qt::Key_T, Qt::KeyboardModifiers(Qt::ControlModifier)};
// A4, 3 draw bent, no sign: F major flattens only B.
const QString kA4Bent =
    EventRecord({"2", "11", "3", "2", "0", "Faux", "Faux", "Faux", "", "1", "0", "", "Faux"});

INSTANTIATE_TEST_SUITE_P(
    , AutoNoteKeysTest,
    ::testing::Values(
        AutoNoteKeysCase{"FMajor_BreathBeforeTheBend", "2000000", {kDigit3, kSpace, kSpace, kBend}, kA4Bent},
        AutoNoteKeysCase{"FMajor_BendBeforeTheBreath", "2000000", {kDigit3, kBend, kSpace, kSpace}, kA4Bent},
        // B natural, 3 draw: F major flattens B, so the natural is written.
        AutoNoteKeysCase{
            "FMajor_3Draw_BNatural",
            "2000000",
            {kDigit3, kSpace, kSpace},
            EventRecord({"2", "10", "3", "2", "3", "Faux", "Faux", "Faux", "", "0", "0", "", "Faux"})},
        // C sharp, bent 4 draw: D major sharpens C already.
        AutoNoteKeysCase{
            "DMajor_4DrawBent_NoSharp",
            "1100000",
            {kDigit4, kBend, kSpace, kSpace},
            EventRecord({"2", "9", "4", "2", "0", "Faux", "Faux", "Faux", "", "1", "0", "", "Faux"})},
        AutoNoteKeysCase{
            "CMajor_4DrawBent_Sharp",
            "0000000",
            {kDigit4, kBend, kSpace, kSpace},
            EventRecord({"2", "9", "4", "2", "1", "Faux", "Faux", "Faux", "", "1", "0", "", "Faux"})}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
