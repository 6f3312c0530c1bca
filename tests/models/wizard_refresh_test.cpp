// The wizard's refresh: the tunings listed, the key applied, the model's name, key and hole count
// following the boxes, and the drawing of the tuning as positions.
#include "models/tuning_drawing.h"
#include "models/wizard.h"
#include "wizard_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(WizardRefresh, DeliveredTuningsAreListedByName) {
    EXPECT_EQ(ListTunings(DeliveredModelsFolder()),
              (QStringList{"Country", "Melody Maker", "Natural Minor", "Paddy Richter", "Richter"}));
}

TEST(WizardRefresh, EmptyTuningBoxTakesTheFirstTuningAndTheKeyBecomesC) {
    WizardBoxes boxes;
    boxes.accordageList = ListTunings(DeliveredModelsFolder());
    boxes.txtNbTrous = QStringLiteral("12");
    WizardState state;
    FakePrompts prompts;
    EXPECT_TRUE(RefreshWizard(state, boxes, QStringLiteral(BRIS_SOURCE_DIR "/data"), prompts));
    EXPECT_EQ(boxes.cmbAccordage, "Country");
    EXPECT_EQ(boxes.cmbTona, "C");
    // Country: draw 5 is F#.
    EXPECT_EQ(state.TuningTable.At(5, NoteA), 7);
    EXPECT_TRUE(prompts.Asked().empty());
}

TEST(WizardRefresh, RefreshClearsTheChosenReference) {
    FakePrompts prompts;
    BuiltModel built = BuildDeliveredModel("Richter", "C", 9, "4 soufflé", prompts);
    RefreshWizard(built.state, built.boxes, QStringLiteral(BRIS_SOURCE_DIR "/data"), prompts);
    EXPECT_TRUE(built.boxes.cmbNoteRefer.isEmpty());
}

TEST(WizardRefresh, UnreadableTuningShowsItsMessageAndKeepsTheTable) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Modèles"));
    QFile bad(dir.path() + QStringLiteral("/Modèles/Cassé.md"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("1\xc2\xa4");
    bad.close();
    WizardBoxes boxes;
    boxes.accordageList = ListTunings(dir.path() + QStringLiteral("/Modèles"));
    ASSERT_EQ(boxes.accordageList, QStringList{"Cassé"});
    boxes.cmbTona = QStringLiteral("D");
    WizardState state;
    state.TuningTable.Set(2, NoteS, 5);
    FakePrompts prompts;
    EXPECT_FALSE(RefreshWizard(state, boxes, dir.path(), prompts));
    EXPECT_EQ(prompts.Texts(), (std::vector<QString>{"Impossible d'ouvrir le modèle d'accordage !"}));
    EXPECT_EQ(prompts.Asked().back().icon, PromptIcon::Error);
    // The one field read (C) and the value kept (E) are both moved to D.
    EXPECT_EQ(state.TuningTable.At(1, NoteSbb), 3);
    EXPECT_EQ(state.TuningTable.At(2, NoteS), 7);
}

// The loaded model keeps its name, key and hole count while the wizard is shown; only a built model takes
// those of the wizard.
TEST(WizardRefresh, OnlyABuiltModelTakesTheWizardsNameKeyAndHoles) {
    FakePrompts prompts;
    BuiltModel built = BuildDeliveredModel("Country", "G", 6, "", prompts);
    ASSERT_FALSE(built.built);
    EXPECT_EQ(built.model.ModelName, QString());
    EXPECT_EQ(built.model.ModelKey, QString());
    BuiltModel made = BuildDeliveredModel("Country", "G", 6, "4 soufflé", prompts);
    ASSERT_TRUE(made.built);
    EXPECT_EQ(made.model.ModelName, "Country");
    EXPECT_EQ(made.model.ModelKey, "G");
}

TEST(WizardRefresh, EmptyFolderListsNothing) {
    QTemporaryDir dir;
    EXPECT_TRUE(ListTunings(dir.path()).isEmpty());
}

TEST(WizardTranspose, EveryNoteMovesByTheKeyOffset) {
    const struct {
        const char* key;
        int offset;
    } keys[] = {{"C", 0}, {"Db", 1}, {"D", 2}, {"Eb", 3},  {"E", 4},  {"F", 5}, {"F#", 6},
                {"G", 7}, {"Ab", 8}, {"A", 9}, {"Bb", 10}, {"B", 11}, {"c", 0}, {"H", 0}};
    for (const auto& k : keys)
        EXPECT_EQ(KeyOffset(QString::fromLatin1(k.key)), k.offset) << k.key;
    TuningNotes table;
    table.Set(1, NoteS, 1);
    table.Set(1, NoteA, 5);
    table.Set(1, NoteAb, 6);
    table.Set(2, NoteS, 12);
    TransposeTuning(table, QStringLiteral("G"));
    EXPECT_EQ(table.At(1, NoteS), 8);
    EXPECT_EQ(table.At(1, NoteA), 12);
    EXPECT_EQ(table.At(1, NoteAb), 1);
    EXPECT_EQ(table.At(2, NoteS), 7);
    EXPECT_EQ(table.At(1, NoteSb), 0);
}

TEST(WizardTranspose, LettersOfTheNoteIndexes) {
    QString letters;
    QList<int> classes;
    for (int s = 0; s <= 16; ++s) {
        letters += NoteLetter(s);
        classes.push_back(NaturalPitchClass(s));
    }
    EXPECT_EQ(letters, "ABCDEFGABCDEFGABC");
    EXPECT_EQ(classes, (QList<int>{10, 12, 1, 3, 5, 6, 8, 10, 12, 1, 3, 5, 6, 8, 10, 12, 1}));
    EXPECT_EQ(ReferenceNoteY(0), 880);
    EXPECT_EQ(ReferenceNoteY(16), -80);
}

TEST(WizardDrawing, NoteNames) {
    QStringList names;
    for (int v = -1; v <= 13; ++v)
        names.push_back(NoteValueName(v));
    EXPECT_EQ(names,
              (QStringList{"/", ".", "C", "C#", "D", "Eb", "E", "F", "F#", "G", "G#", "A", "Bb", "B", "/"}));
}

TEST(WizardDrawing, HolesLabelsAndEnds) {
    FakePrompts prompts;
    const BuiltModel built = BuildDeliveredModel("Richter", "C", 9, "4 soufflé", prompts);
    const TuningDrawing drawing = DrawTuning(built.state.TuningTable, 10, 5325);
    ASSERT_EQ(drawing.holes.size(), 10u);
    EXPECT_EQ(drawing.leftEndX, 120);
    EXPECT_EQ(drawing.holes[0].x, 440);
    EXPECT_EQ(drawing.holes[3].x, 440 + 3 * 375);
    QStringList hole4;
    QList<int> tops;
    for (const TuningLabel& label : drawing.holes[3].labels) {
        hole4.push_back(label.text);
        tops.push_back(label.top);
        EXPECT_EQ(label.left, 440 + 3 * 375 + 150);
    }
    EXPECT_EQ(hole4, (QStringList{".", ".", "C", "D", "C#", "."}));
    EXPECT_EQ(tops, (QList<int>{0, 240, 480, 1320, 1560, 1800}));
    EXPECT_EQ(drawing.rightEndX, 440 + 375 * 10);
    EXPECT_EQ(drawing.boxWidth, 440 + 375 * 10 + 500);
}

TEST(WizardDrawing, WindowWidthFollowsTheBox) {
    const struct {
        int holes;
        int window;
        int expected;
    } cases[] = {
        {10, 5325, 5430},  // 4690 + 600 is narrower than the least width
        {12, 5325, 6040},  // box 5440 is wider than the window
        {25, 5325, 10915}, // box 10315
        {11, 5325, 5325},  // box 5065 fits and 5665 is wide enough: the window keeps its width
        {0, 9000, 5430},   {40, 5325, 10915}, // only 25 holes exist
        {-3, 5325, 5430},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.holes);
        const TuningDrawing drawing = DrawTuning(TuningNotes{}, c.holes, c.window);
        EXPECT_EQ(drawing.windowWidth, c.expected);
    }
}

} // namespace
