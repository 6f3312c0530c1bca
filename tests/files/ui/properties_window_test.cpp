// The properties dialog fPropriétés offscreen: its controls, the tempo and spacing boxes with their
// scroll bars, and record 0 after "Fermer" or the close box.
#include "app/files_scope_of.h"
#include "files/ui/properties_dialog.h"

#include "app/initialise.h"
#include "support/recording_edit_cursor.h"
#include "support/test_app.h"
#include "support/ui/spin_steps.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives the real properties dialog over a new score. Open goes through OpenPropertiesWindow, and
// the tests then type, click or move the scroll bars. Boxes, scroll bars and score follow one
// another while the window is open, whereas record 0 is checked after closing. The results are
// read from t.app, from the view's recorded calls and tempo label, and from the beeps counted by
// t.prompts. The window has to be open before its controls are used, and each test closes it at
// the end.
class PropertiesWindowTest : public testing::Test {
protected:
    PropertiesWindowTest() {
        InitialiseState(t.app, false);
        t.app.core.ScoreLoaded = true;
        t.prompts.ClearRecord();
        main.resize(900, 700);
        main.show();
    }
    fPropriétés* Open() { return OpenPropertiesWindow(RecordDialogScopeOf(t.app), &main); }
    // findChildren searches the whole tree below w, so labels nested in inner widgets are found
    // too.
    QStringList LabelTexts(const QWidget* w) const {
        QStringList texts;
        for (const QLabel* label : w->findChildren<QLabel*>()) {
            texts << label->text();
        }
        return texts;
    }

    // cursor takes t when it is built, so t comes first.
    TestApp t;
    RecordingEditCursor cursor{t};
    QWidget main;
};

TEST_F(PropertiesWindowTest, ANewScoreShowsItsDefaults) {
    fPropriétés* w = Open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Propriétés de la partition :"));
    EXPECT_EQ(w->txtTitre->text(), QStringLiteral("Nouveau titre"));
    EXPECT_EQ(w->txtAuteur->text(), QStringLiteral("Auteur"));
    EXPECT_EQ(w->txtCommentaires->text(), QString());
    EXPECT_EQ(w->txtHarmoUse->text(), QString());
    EXPECT_EQ(w->txtTempo->text(), QStringLiteral("120"));
    EXPECT_EQ(w->scrTempo->value(), 120);
    EXPECT_EQ(w->txtLargeur->text(), QStringLiteral("150"));
    EXPECT_EQ(w->scrLargeur->value(), 150);
    EXPECT_FALSE(t.app.core.EditFocus);
    // The calls of the set-up are not cleared in this fixture, so only the last two are compared.
    EXPECT_EQ(t.view.calls.mid(t.view.calls.size() - 2),
              (QStringList{QStringLiteral("RedrawScore"), QStringLiteral("SelectNote 2 shown")}));
    w->close();
}

TEST_F(PropertiesWindowTest, ControlsCarryTheirLabels) {
    fPropriétés* w = Open();
    const QStringList labels = LabelTexts(w);
    for (const char* text : {"Titre de la parttion :", "Auteur :", "Commentaires :", "Harmonica utilisé :",
                             "Tempo :", "Informations suplémentaires :", "Espacement des notes :"}) {
        EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
    }
    EXPECT_EQ(w->cmdFermer->text(), QStringLiteral("Fermer"));
    // The quotients are whole: 373 by 344 pixels.
    EXPECT_EQ(w->size(), QSize(5595 / 15, 5160 / 15));
    EXPECT_TRUE(w->windowFlags() & Qt::Tool);
    for (const QScrollBar* bar : {w->scrTempo, w->scrLargeur}) {
        // The range 0 to 500 decides which typed numbers the bar can follow; 600 is refused in a
        // later test.
        EXPECT_EQ(bar->minimum(), 0);
        EXPECT_EQ(bar->maximum(), 500);
        // The upper arrow increases the value.
        EXPECT_TRUE(bar->invertedAppearance());
    }
    EXPECT_EQ(w->txtInfosSup->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(w->tmrFocus.isSingleShot());
    EXPECT_EQ(w->tmrFocus.interval(), 10);
    w->close();
}

TEST_F(PropertiesWindowTest, TypingATempoMovesTheScrollBarAndTheTempo) {
    fPropriétés* w = Open();
    // Clearing leaves the box empty for a moment, and typing passes through 9 before 96. None of
    // these steps may beep.
    w->txtTempo->clear();
    QTest::keyClicks(w->txtTempo, QStringLiteral("96"));
    EXPECT_EQ(w->scrTempo->value(), 96);
    EXPECT_EQ(t.app.score.Tempo, 96);
    EXPECT_EQ(t.prompts.Beeps(), 0);
    w->close();
}

TEST_F(PropertiesWindowTest, ATempoTheScrollBarCannotTakeBeepsAndIsStillStored) {
    fPropriétés* w = Open();
    // Set apart from the bar's 120, so that the checks can tell the score's tempo from the bar's
    // value.
    t.app.score.Tempo = 110;
    // 600 is above the bar's maximum of 500: one beep, the bar stays at 120 and the score at 110,
    // yet the box keeps the text.
    w->txtTempo->setText(QStringLiteral("600"));
    EXPECT_EQ(t.prompts.Beeps(), 1);
    EXPECT_EQ(t.app.score.Tempo, 110);
    EXPECT_EQ(w->scrTempo->value(), 120);
    EXPECT_EQ(w->txtTempo->text(), QStringLiteral("600"));
    QTest::mouseClick(w->cmdFermer, Qt::LeftButton);
    // Field 5, counted from 0, is written from the box's text, so it gets 600, while the tempo
    // label shows the score's 110.
    EXPECT_EQ(t.app.score.Partition[0].split(QChar(kFieldSeparator)).value(5), QStringLiteral("600"));
    EXPECT_EQ(t.view.tempoLabel, QStringLiteral("110"));
}

TEST_F(PropertiesWindowTest, MovingTheScrollBarsWritesTheirBoxes) {
    fPropriétés* w = Open();
    // The opposite direction to typing: the bar changes the box and the score together.
    w->scrTempo->setValue(200);
    EXPECT_EQ(w->txtTempo->text(), QStringLiteral("200"));
    EXPECT_EQ(t.app.score.Tempo, 200);
    w->scrLargeur->setValue(240);
    EXPECT_EQ(w->txtLargeur->text(), QStringLiteral("240"));
    EXPECT_EQ(t.app.score.BeatWidth, 240);
    w->close();
}

TEST_F(PropertiesWindowTest, FermerAndTheCloseBoxWriteRecordZero) {
    for (const bool closeBox : {false, true}) {
        // Reset in each round, so that the second one proves by itself that closing sets Dirty.
        t.app.core.Dirty = false;
        fPropriétés* w = Open();
        w->txtTitre->setText(QStringLiteral("Blues en G"));
        w->txtAuteur->setText(QStringLiteral("Moi"));
        w->txtCommentaires->setText(QStringLiteral("lent"));
        w->txtHarmoUse->setText(QStringLiteral("Special 20 C"));
        // The line break must stay inside field 4 as it is; only the separator ends a field.
        w->txtInfosSup->setPlainText(QStringLiteral("ligne 1\nligne 2"));
        w->txtTempo->setText(QStringLiteral("80"));
        w->txtLargeur->setText(QStringLiteral("170"));
        if (closeBox) {
            w->close();
        } else {
            QTest::mouseClick(w->cmdFermer, Qt::LeftButton);
        }
        EXPECT_FALSE(w->isVisible());
        // The boxes are written in the order title, author, comments, harmonica, further
        // information, tempo and spacing, with a separator after the last one too.
        EXPECT_EQ(t.app.score.Partition[0],
                  QStringLiteral("Blues en G¤Moi¤lent¤Special 20 C¤ligne 1\nligne 2¤80¤170¤"));
        EXPECT_TRUE(t.app.core.Dirty);
        EXPECT_TRUE(t.app.core.EditFocus);
        EXPECT_EQ(t.view.tempoLabel, QStringLiteral("80"));
        EXPECT_EQ(t.app.score.BeatWidth, 170);
    }
}

TEST_F(PropertiesWindowTest, BoxesRefuseTextsTooLongForTheFile) {
    fPropriétés* w = Open();
    // Typed as keys, 20 beyond the limit: the box drops the surplus and keeps the first
    // kTitleLimit characters.
    QTest::keyClicks(w->txtTitre, QString(kTitleLimit + 20, QLatin1Char('t')));
    EXPECT_EQ(w->txtTitre->text().size(), kTitleLimit);
    w->close();
}

TEST_F(PropertiesWindowTest, TheTitleBoxTakesTheKeyboardWithItsTextSelected) {
    fPropriétés* w = Open();
    // A widget has the keyboard focus only in an active window, so the checks below would mean
    // nothing without this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Leaves the 10 ms single-shot tmrFocus ample time to fire.
    QTest::qWait(50);
    EXPECT_TRUE(w->txtTitre->hasFocus());
    EXPECT_EQ(w->txtTitre->selectedText(), QStringLiteral("Nouveau titre"));
    // Any box selects its whole text when it gets the keyboard.
    w->txtAuteur->setFocus();
    QTest::qWait(10);
    EXPECT_EQ(w->txtAuteur->selectedText(), QStringLiteral("Auteur"));
    w->close();
}

TEST_F(PropertiesWindowTest, OpeningTwiceKeepsOneWindow) {
    fPropriétés* first = Open();
    fPropriétés* second = Open();
    // The second call returns the window already open, so one close is enough.
    EXPECT_EQ(first, second);
    first->close();
}

// The tempo and the spacing spin like spin buttons: the step pointing up raises the number in the box.
struct PropertiesSpinCase {
    // Name of the scroll bar, used both to choose the controls and to build the test's name.
    const char* bar;
    SpinStep step;
};

// Joins the fixture's open score and window to the parameter, one scroll bar with one step.
class PropertiesSpin : public PropertiesWindowTest, public testing::WithParamInterface<PropertiesSpinCase> {};

TEST_P(PropertiesSpin, MovesTheNumberTheWayTheStepPoints) {
    fPropriétés* w = Open();
    // Compared as a std::string, because == on two const char* would compare addresses.
    const bool tempo = std::string(GetParam().bar) == "scrTempo";
    QScrollBar* bar = tempo ? w->scrTempo : w->scrLargeur;
    QLineEdit* box = tempo ? w->txtTempo : w->txtLargeur;
    // Read from the box, so that one test serves both the tempo, which starts at 120, and the
    // spacing, which starts at 150.
    const int before = box->text().toInt();
    TakeSpinStep(*bar, GetParam().step);
    // A step changes the number by its direction: from 120, a direction of 1 gives 121 and one of
    // -1 gives 119.
    EXPECT_EQ(box->text(), QString::number(before + SpinStepDirection(GetParam().step)));
    w->close();
}

std::vector<PropertiesSpinCase> PropertiesSpinCases() {
    std::vector<PropertiesSpinCase> cases;
    // Pairs each of the two bars with each step in kSpinSteps.
    for (const char* bar : {"scrTempo", "scrLargeur"})
        for (SpinStep step : kSpinSteps)
            cases.push_back({bar, step});
    return cases;
}

// GoogleTest needs a different name for each case; the bar's name followed by the step's name
// gives one.
INSTANTIATE_TEST_SUITE_P(Steps, PropertiesSpin, testing::ValuesIn(PropertiesSpinCases()),
                         [](const auto& info) { return info.param.bar + SpinStepName(info.param.step); });

} // namespace
