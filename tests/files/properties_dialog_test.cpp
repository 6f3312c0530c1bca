// The properties dialog's logic: the boxes it fills from record 0, the tempo and spacing it mirrors, and
// record 0 as it writes it back.
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "core/score.h"
#include "files/properties.h"
#include "support/case_name.h"
#include "support/recording_edit_cursor.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace {

QStringList Fields(const QString& record) {
    QStringList fields = record.split(QChar(kFieldSeparator));
    fields.removeLast();
    return fields;
}

class PropertiesTest : public testing::Test {
protected:
    PropertiesTest() {
        InitialiseState(t.app, false);
        t.app.core.ScoreLoaded = true;
        t.view.calls.clear();
        t.prompts.ClearRecord();
    }
    QString& Record0() { return t.app.score.Partition[0]; }

    TestApp t;
    RecordingEditCursor cursor{t};
};

TEST_F(PropertiesTest, NewScoreShowsItsDefaults) {
    const PropertiesBoxes boxes = PropertiesOpened(RecordDialogScopeOf(t.app));
    EXPECT_EQ(boxes.Titre, QStringLiteral("Nouveau titre"));
    EXPECT_EQ(boxes.Auteur, QStringLiteral("Auteur"));
    EXPECT_EQ(boxes.Commentaires, QString());
    EXPECT_EQ(boxes.HarmoUse, QString());
    EXPECT_EQ(boxes.InfosSup, QString());
    EXPECT_EQ(boxes.Tempo, QStringLiteral("120"));
    // The spacing of setting 13, which the reset put into BeatWidth.
    EXPECT_EQ(boxes.Largeur, QStringLiteral("150"));
    EXPECT_TRUE(t.prompts.Asked().empty());
}

TEST_F(PropertiesTest, OpeningTakesTheKeyboardRedrawsAndSelectsTheFirstEvent) {
    PropertiesOpened(RecordDialogScopeOf(t.app));
    EXPECT_FALSE(t.app.core.EditFocus);
    EXPECT_EQ(t.view.calls,
              (QStringList{QStringLiteral("RedrawScore"), QStringLiteral("SelectNote 2 shown")}));
}

TEST_F(PropertiesTest, BoxesShowEveryFieldOfRecordZero) {
    Record0() = QStringLiteral("Blues¤Moi¤court¤Marine Band C¤ligne 1\nligne 2¤96¤300¤");
    t.app.score.BeatWidth = 210;
    const PropertiesBoxes boxes = PropertiesOpened(RecordDialogScopeOf(t.app));
    EXPECT_EQ(boxes.Titre, QStringLiteral("Blues"));
    EXPECT_EQ(boxes.Auteur, QStringLiteral("Moi"));
    EXPECT_EQ(boxes.Commentaires, QStringLiteral("court"));
    EXPECT_EQ(boxes.HarmoUse, QStringLiteral("Marine Band C"));
    EXPECT_EQ(boxes.InfosSup, QStringLiteral("ligne 1\nligne 2"));
    EXPECT_EQ(boxes.Tempo, QStringLiteral("96"));
    // Spacing comes from BeatWidth, not field 6.
    EXPECT_EQ(boxes.Largeur, QStringLiteral("210"));
}

TEST_F(PropertiesTest, ShortRecordKeepsTheDesignedTempoAfterItsMessage) {
    Record0() = QStringLiteral("Titre¤Auteur¤");
    const PropertiesBoxes boxes = PropertiesOpened(RecordDialogScopeOf(t.app));
    EXPECT_EQ(boxes.Titre, QStringLiteral("Titre"));
    EXPECT_EQ(boxes.Tempo, QStringLiteral("120"));
    EXPECT_EQ(boxes.Commentaires, QString());
    ASSERT_FALSE(t.prompts.Asked().empty());
    EXPECT_TRUE(t.prompts.Texts().back().contains(QStringLiteral("Tempo incorrect.")))
        << t.prompts.Texts().back().toStdString();
}

struct TypedCase {
    const char* text;
    std::optional<int> scroll; // what the scroll bar takes; nullopt: unchanged
    int tempo;                 // Tempo afterwards, from 120
    int beeps;
};

class TempoTypedTest : public PropertiesTest, public testing::WithParamInterface<TypedCase> {};

TEST_P(TempoTypedTest, TempoFollowsValuesTheScrollBarCanTake) {
    const TypedCase c = GetParam();
    t.app.score.Tempo = 120;
    EXPECT_EQ(TempoTyped(RecordDialogScopeOf(t.app), QString::fromLatin1(c.text)), c.scroll);
    EXPECT_EQ(t.app.score.Tempo, c.tempo);
    EXPECT_EQ(t.prompts.Beeps(), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TempoTypedTest,
    testing::Values(TypedCase{"96", 96, 96, 0}, TypedCase{"0", 0, 0, 0}, TypedCase{"500", 500, 500, 0},
                    TypedCase{"600", std::nullopt, 120, 1}, TypedCase{"-1", std::nullopt, 120, 1},
                    TypedCase{"abc", std::nullopt, 120, 1}, TypedCase{"", std::nullopt, 120, 0}),
    [](const testing::TestParamInfo<TempoTypedTest::ParamType>& info) {
        return CaseName("Text", info.index, info.param.text);
    });

TEST_F(PropertiesTest, SpacingBoxDrivesBeatWidth) {
    EXPECT_EQ(LargeurTyped(RecordDialogScopeOf(t.app), QStringLiteral("220")), 220);
    EXPECT_EQ(t.app.score.BeatWidth, 220);
    EXPECT_EQ(LargeurTyped(RecordDialogScopeOf(t.app), QStringLiteral("501")), std::nullopt);
    EXPECT_EQ(t.app.score.BeatWidth, 220);
    EXPECT_EQ(t.prompts.Beeps(), 1);
}

TEST_F(PropertiesTest, ClosingWritesSevenFieldsAsTyped) {
    PropertiesBoxes boxes;
    boxes.Titre = QStringLiteral("Titre");
    boxes.Auteur = QStringLiteral("Auteur");
    boxes.Commentaires = QStringLiteral("c");
    boxes.HarmoUse = QStringLiteral("Special 20");
    boxes.InfosSup = QStringLiteral("a\nb");
    boxes.Tempo = QStringLiteral("600");
    boxes.Largeur = QStringLiteral("180");
    t.app.score.Tempo = 100;
    t.view.calls.clear();
    PropertiesClosed(RecordDialogScopeOf(t.app), boxes);
    EXPECT_EQ(Record0(), QStringLiteral("Titre¤Auteur¤c¤Special 20¤a\nb¤600¤180¤"));
    EXPECT_EQ(Fields(Record0()).size(), 7);
    EXPECT_TRUE(t.app.core.Dirty);
    EXPECT_TRUE(t.app.core.EditFocus);
    // The label shows the tempo in force, not the refused text.
    EXPECT_EQ(t.view.tempoLabel, QStringLiteral("100"));
    EXPECT_EQ(t.view.calls, (QStringList{QStringLiteral("RedrawScore"), QStringLiteral("SelectNote 2 shown"),
                                         QStringLiteral("SetTempoLabel 100")}));
}

TEST_F(PropertiesTest, ClosingWithoutChangeStillMarksTheScoreModified) {
    PropertiesClosed(RecordDialogScopeOf(t.app), PropertiesOpened(RecordDialogScopeOf(t.app)));
    EXPECT_EQ(Record0(), QStringLiteral("Nouveau titre¤Auteur¤¤¤¤120¤150¤"));
    EXPECT_TRUE(t.app.core.Dirty);
}

TEST_F(PropertiesTest, ClosingOnTheSignatureKindGivesTheBufferAQuarter) {
    t.app.editor.NoteBuffer.Kind = 10;
    PropertiesClosed(RecordDialogScopeOf(t.app), PropertiesBoxes());
    EXPECT_EQ(t.app.editor.NoteBuffer.Kind, 2);
    t.app.editor.NoteBuffer.Kind = 3;
    PropertiesClosed(RecordDialogScopeOf(t.app), PropertiesBoxes());
    EXPECT_EQ(t.app.editor.NoteBuffer.Kind, 3);
}

TEST_F(PropertiesTest, SeparatorsTypedInABoxCannotShiftTheFields) {
    PropertiesBoxes boxes;
    boxes.Titre = QStringLiteral("Un¤deux§trois");
    PropertiesClosed(RecordDialogScopeOf(t.app), boxes);
    const QStringList fields = Fields(Record0());
    ASSERT_EQ(fields.size(), 7);
    EXPECT_EQ(fields[0], QStringLiteral("Undeuxtrois"));
    EXPECT_EQ(fields[5], QStringLiteral("120"));
}

TEST_F(PropertiesTest, LongTextsAreCutSoThatTheFileCanBeReadBack) {
    PropertiesBoxes boxes;
    const QString tooLong(1000, QLatin1Char('x'));
    boxes.Titre = boxes.Auteur = boxes.Commentaires = boxes.HarmoUse = boxes.InfosSup = tooLong;
    boxes.Tempo = boxes.Largeur = tooLong;
    PropertiesClosed(RecordDialogScopeOf(t.app), boxes);
    const QStringList fields = Fields(Record0());
    EXPECT_EQ(fields[0].size(), kTitleLimit);
    EXPECT_EQ(fields[4].size(), kInformationLimit);
    // The score file holds records of at most 599 characters.
    EXPECT_LT(Record0().size(), 600);
}

} // namespace
