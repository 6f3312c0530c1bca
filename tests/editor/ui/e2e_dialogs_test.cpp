// The editor's dialogs opened from the real window's toolbars, menus and score clicks, and what they store:
// bar lines, chords (every quality on D), texts, the properties and the signature.
#include "app/editor_scope_of.h"
#include "e2e_harness.h"
#include "editor/cursor.h"

#include "editor/ui/bar_dialog.h"
#include "editor/ui/chord_dialog.h"
#include "editor/ui/play_toolbar.h"
#include "editor/ui/text_dialog.h"
#include "editor/ui/toolbars.h"
#include "files/ui/properties_dialog.h"
#include "files/ui/signature_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Drives the main window as a user would, through toolbar buttons, menu entries, shortcuts and
// clicks on the score, then looks for the dialog that opened. Before each test SetUp opens a score
// whose notes are built here, and they land in records 2 to 4. Shown finds the open dialog, Press
// and Pick work its controls, and the outcome is read from the fields of the records. Clicks on
// the score are given in twips, with the line positions worked out from the margins and line
// height the app is using.
QString Note(const char* position, const char* hole) {
    return EventRecord({"2", position, hole, "1", "0", "Faux", "Faux", "Faux", "", "0", "0", "", "Faux"});
}

// Aims near the top left corner, which falls on the indicator of a check box or radio button
// however wide the widget is.
void Press(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
}

// Sets the current row directly, so the row need not be in view. A missing or double text fails
// the test but leaves only this helper.
void Pick(QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << text.toStdString();
    list->setCurrentItem(items.front());
}

class E2eDialogsTest : public EditorHarness {
protected:
    void SetUp() override { OpenScoreWith({Note("7", "1"), Note("8", "2"), Note("9", "3")}); }

    // A release of the left button on the score view at (x, y) twips.
    void ClickScore(int x, int y) {
        QWidget* view = window.ScoreView();
        // There are 15 twips to a pixel, and the division drops the rest: 2000 twips become pixel
        // 133.
        const QPoint at(x / 15, y / 15);
        QTest::mousePress(view, Qt::LeftButton, {}, at);
        QTest::mouseRelease(view, Qt::LeftButton, {}, at);
        QCoreApplication::processEvents();
    }
    // The first visible line starts at the top margin and each further one is a line height lower,
    // so the result follows the scrolling.
    int LineTop(int line) const {
        return t.app.display.TopMargin + (line - t.app.display.FirstVisibleLine) * t.app.display.LineHeight;
    }
};

TEST_F(E2eDialogsTest, TheBarButtonStoresAnEndOfPhraseWithItsRepeats) {
    SelectNote(EditorScopeOf(t.app), 3, true);
    Click(window.tEdit, QStringLiteral("Barre"));
    fBMesures* bar = Shown<fBMesures>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(t.app.core.EditFocus);
    // The button's own commit waits for the dialog: the record is as it was.
    EXPECT_EQ(Record(3), Note("8", "2"));
    Press(bar->optFinRep);
    Press(bar->chkRep);
    // The box must be empty first, or the typed digit would join the count already there.
    bar->txtNbRep->clear();
    QTest::keyClicks(bar->txtNbRep, QStringLiteral("2"));
    Press(bar->cmdValider);
    // "Avant": the bar line closes the record before the cursor.
    EXPECT_EQ(Field(2, 10), QStringLiteral("23"));
    EXPECT_EQ(Field(3, 10), QStringLiteral("0"));
    EXPECT_TRUE(t.app.core.EditFocus);
}

struct QualityRow {
    const char* quality;
    const char* stored;
};

TEST_F(E2eDialogsTest, EveryChordQualityStoresItsNameAndNoteCodes) {
    // Each stored value has seven "%" after the name, so unused note slots stay empty. Codes run
    // from C at 30 to B at 3B, so the seventh of D7, a C, wraps round to 30. "M" adds nothing to
    // the name.
    const QualityRow rows[] = {
        {"M", "D%32%36%39%32%%%"},          {"7", "D7%32%36%39%30%32%%"},
        {"7M", "D7M%32%36%39%31%32%%"},     {"6", "D6%32%36%39%3B%32%%"},
        {"m", "Dm%32%35%39%32%%%"},         {"m7", "Dm7%32%35%39%30%32%%"},
        {"m6", "Dm6%32%35%39%3B%32%%"},     {"sus4", "Dsus4%32%37%39%32%%%"},
        {"dim", "Ddim%32%35%39%30%34%32%"}, {"aug", "Daug%32%36%3A%32%%%"},
        {"9", "D9%32%36%39%30%34%32%"},     {"M9", "DM9%32%36%39%31%34%32%"},
        {"m9", "Dm9%32%35%39%30%34%32%"},
    };
    for (const QualityRow& row : rows) {
        SCOPED_TRACE(row.quality);
        // Each round works on the same record, so from the second one on the dialog replaces the
        // chord of the round before.
        SelectNote(EditorScopeOf(t.app), 3, true);
        Key(Qt::Key_A, Qt::ControlModifier);
        fAccord* chord = Shown<fAccord>();
        ASSERT_NE(chord, nullptr);
        Pick(chord->lstNote, QStringLiteral("D"));
        Pick(chord->lstPlus, QString::fromUtf8(row.quality));
        Press(chord->cmdValider);
        EXPECT_EQ(Shown<fAccord>(), nullptr);
        EXPECT_EQ(Field(3, 11), QString::fromUtf8(row.stored));
        EXPECT_EQ(Field(3, 2), QStringLiteral("2"));
    }
    // The last chord of the table is still in the record, so the shortcut has something to remove.
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Field(3, 11), QString());
}

TEST_F(E2eDialogsTest, TheTextButtonStoresTheTextAboveTheNote) {
    SelectNote(EditorScopeOf(t.app), 4, true);
    Click(window.tEdit, QStringLiteral("Texte"));
    fTexte* text = Shown<fTexte>();
    ASSERT_NE(text, nullptr);
    text->txtTexte->setText(QStringLiteral("Refrain ¤ ici"));
    Press(text->cmdValider);
    // The field separator would split the record: it does not reach the score.
    EXPECT_FALSE(Field(4, 8).contains(QStringLiteral("¤")));
    // Only the start is checked, which leaves open what stands in place of the separator.
    EXPECT_TRUE(Field(4, 8).startsWith(QStringLiteral("Refrain")));
    EXPECT_EQ(Field(4, 2), QStringLiteral("3"));
    // The note has thirteen fields and as many separators; one let through from the text would
    // make fourteen.
    EXPECT_EQ(Record(4).count(QStringLiteral("¤")), 13);
}

TEST_F(E2eDialogsTest, ThePropertiesStoreRecordZeroAndTheTempoLabelFollows) {
    Choose(window.mnuPartition, QStringLiteral("Propriétés"));
    fPropriétés* properties = Shown<fPropriétés>();
    ASSERT_NE(properties, nullptr);
    properties->txtTitre->setText(QStringLiteral("Blues en G"));
    properties->txtAuteur->setText(QStringLiteral("Moi"));
    properties->txtTempo->setText(QStringLiteral("96"));
    // The closing button is what stores the fields here.
    Press(properties->cmdFermer);
    EXPECT_EQ(Field(0, 0), QStringLiteral("Blues en G"));
    EXPECT_EQ(Field(0, 1), QStringLiteral("Moi"));
    EXPECT_EQ(Field(0, 5), QStringLiteral("96"));
    EXPECT_EQ(window.tPlay->lblTempo->text(), QStringLiteral("96"));
    EXPECT_TRUE(t.app.core.Dirty);
}

TEST_F(E2eDialogsTest, TheSignatureButtonStoresRecordOne) {
    Click(window.tMain, QStringLiteral("Signature"));
    fSignature* signature = Shown<fSignature>();
    ASSERT_NE(signature, nullptr);
    EXPECT_FALSE(t.app.core.EditFocus);
    signature->txtSign1->setCurrentText(QStringLiteral("3"));
    // The boxes count from 1, so ticking 1 and 2 sets the first two digits of field 3, "1100000".
    signature->chkDièses[1]->setChecked(true);
    signature->chkDièses[2]->setChecked(true);
    Press(signature->cmdValider);
    EXPECT_EQ(Field(1, 0), QStringLiteral("10"));
    EXPECT_EQ(Field(1, 1), QStringLiteral("3"));
    EXPECT_EQ(Field(1, 2), QStringLiteral("4"));
    EXPECT_EQ(Field(1, 3), QStringLiteral("1100000"));
    EXPECT_EQ(t.app.score.TimeSigBeats, 3);
    EXPECT_TRUE(t.app.score.KeySharps[1]);
    EXPECT_TRUE(t.app.score.KeySharps[2]);
    EXPECT_FALSE(t.app.score.KeySharps[3]);
}

TEST_F(E2eDialogsTest, AClickOnTheHeadingOpensTheProperties) {
    ClickScore(2000, LineTop(0) + 200);
    EXPECT_NE(Shown<fPropriétés>(), nullptr);
    EXPECT_EQ(Shown<fSignature>(), nullptr);
}

TEST_F(E2eDialogsTest, AClickOnTheClefOpensTheSignature) {
    ClickScore(t.app.display.LeftMargin + 100, LineTop(1) + 600);
    EXPECT_NE(Shown<fSignature>(), nullptr);
    EXPECT_EQ(Shown<fPropriétés>(), nullptr);
}

TEST_F(E2eDialogsTest, AClickInTheChordRowSelectsTheNoteAndOpensTheChordDialog) {
    const EventSlot place = t.app.layout.EventPlace[3];
    ASSERT_EQ(place.Line, 1);
    // The bottom 200 twips of the heading band are the chord row of line 1.
    ClickScore(place.X + 60, LineTop(1) - 100);
    EXPECT_EQ(CurrentNote(), 3);
    fAccord* chord = Shown<fAccord>();
    ASSERT_NE(chord, nullptr);
    Pick(chord->lstNote, QStringLiteral("D"));
    Pick(chord->lstPlus, QStringLiteral("m"));
    Press(chord->cmdValider);
    // The minor third of D is F, 35, where the major chord has 36.
    EXPECT_EQ(Field(3, 11), QStringLiteral("Dm%32%35%39%32%%%"));
}

TEST_F(E2eDialogsTest, AClickOnANoteSelectsIt) {
    const EventSlot place = t.app.layout.EventPlace[4];
    // 60 twips are four pixels, enough to stay inside the note's place after the rounding to
    // pixels. The 600 twips down keep the click off the chord row, so no chord dialog opens.
    ClickScore(place.X + 60, LineTop(place.Line) + 600);
    EXPECT_EQ(CurrentNote(), 4);
    EXPECT_EQ(window.StatusPanel(4), QStringLiteral("Note : 3"));
    EXPECT_EQ(Shown<fAccord>(), nullptr);
}

} // namespace
