// Widget tests of Brisforge's main window, driven offscreen with a scripted note chooser.
#include "brisforge/fake_forge_services.h"
#include "brisforge/qstring_printer.h"
#include "brisforge/tuning_file.h"
#include "brisforge/tuning_layout.h"
#include "brisforge/ui/forge_window.h"
#include "brisforge/ui/harmonica_view.h"
#include "brisforge/ui/note_label.h"
#include "brisforge/ui/twips.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace brisforge;

namespace {

const QString kRichter = QString(BRIS_SOURCE_DIR) + "/data/Modèles/Richter.md";

class ForgeWindowTest : public ::testing::Test {
protected:
    explicit ForgeWindowTest(QStringList arguments = {})
        : fixture(QString(BRIS_SOURCE_DIR) + "/data"),
          window(fixture.services, chooser, std::move(arguments)) {
        window.show();
    }

    QString Shown(int hole, int note) { return window.Harmo().Label(hole, note).text(); }
    bool Visible(int hole, int note) { return window.Harmo().Label(hole, note).isVisibleTo(&window); }
    void Click(int hole, int note) { QTest::mouseClick(&window.Harmo().Label(hole, note), Qt::LeftButton); }

    ForgeFixtureServices fixture;
    ScriptedNoteChooser chooser;
    ForgeWindow window;
};

class ForgeWindowWithRichterTest : public ForgeWindowTest {
protected:
    ForgeWindowWithRichterTest() : ForgeWindowTest({kRichter}) { window.ReadCommandLine(); }
};

TEST_F(ForgeWindowTest, OpensWithItsCaptionAndTenEmptyHoles) {
    EXPECT_EQ(window.windowTitle(), "Création d'un modèle d'harmonica");
    EXPECT_EQ(window.HoleCountBox().text(), "10");
    EXPECT_EQ(window.Harmo().HoleCount(), 10);
    for (int note = 1; note <= kNotesPerHole; ++note) {
        EXPECT_TRUE(Visible(10, note));
        EXPECT_EQ(Shown(10, note), "");
        EXPECT_FALSE(Visible(11, note));
    }
    EXPECT_EQ(window.Button("Aide/Conseils").toolTip(), "Lire le fichier d'aide");
}

TEST_F(ForgeWindowTest, ClickingALabelStoresTheChosenNote) {
    chooser.answer = "Bb";
    Click(3, NoteAb);
    EXPECT_EQ(chooser.asked, 1);
    EXPECT_EQ(window.State().TuningTable.At(3, NoteAb), 11);
    EXPECT_EQ(Shown(3, NoteAb), "Bb");
    EXPECT_EQ(Shown(3, NoteAbb), "");
}

TEST_F(ForgeWindowTest, ChoiceUnderAnotherKeyIsStoredForC) {
    window.KeyBox().setCurrentText("G");
    chooser.answer = "G";
    Click(1, NoteS);
    EXPECT_EQ(window.State().TuningTable.At(1, NoteS), 1);
    EXPECT_EQ(Shown(1, NoteS), "G");
    window.KeyBox().setCurrentText("C");
    EXPECT_EQ(Shown(1, NoteS), "C");
}

TEST_F(ForgeWindowTest, CancelledChoiceClearsTheNote) {
    chooser.answer = "E";
    Click(2, NoteS);
    chooser.answer = "";
    Click(2, NoteS);
    EXPECT_EQ(window.State().TuningTable.At(2, NoteS), 0);
    EXPECT_EQ(Shown(2, NoteS), "");
}

TEST_F(ForgeWindowTest, FewerHolesHideTheLabelsAbove) {
    window.HoleCountBox().setText("7");
    for (int hole = 1; hole <= kTuningHoles; ++hole) {
        for (int note = 1; note <= kNotesPerHole; ++note) {
            EXPECT_EQ(Visible(hole, note), hole <= 7) << "hole " << hole << " note " << note;
        }
    }
    EXPECT_EQ(window.Harmo().HoleCount(), 7);
}

TEST_F(ForgeWindowTest, MoreHolesWidenTheWindowAndFewerNarrowIt) {
    // The window is drawn larger for a larger font, and never narrower than its buttons need.
    const int narrow = window.width();
    EXPECT_GE(narrow, Px(kMinimumWindowWidth, window.Scale()));
    window.HoleCountBox().setText("25");
    EXPECT_TRUE(Visible(25, NoteAbb));
    EXPECT_EQ(window.width(), Px(DrawingWidth(25) + 600, window.Scale()));
    EXPECT_GE(window.width(), window.Harmo().geometry().right());
    window.HoleCountBox().setText("10");
    EXPECT_EQ(window.width(), narrow);
}

TEST_F(ForgeWindowWithRichterTest, CommandLineLoadsAndDrawsTheFile) {
    EXPECT_EQ(window.NameBox().text(), "Richter.md");
    EXPECT_TRUE(fixture.prompts.shown.empty());
    const QStringList blow = {"C", "E", "G", "C", "E", "G", "C", "E", "G", "C"};
    const QStringList draw = {"D", "G", "B", "D", "F", "A", "B", "D", "F", "A"};
    for (int hole = 1; hole <= 10; ++hole) {
        EXPECT_EQ(Shown(hole, NoteS), blow[hole - 1]) << "hole " << hole;
        EXPECT_EQ(Shown(hole, NoteA), draw[hole - 1]) << "hole " << hole;
    }
    EXPECT_EQ(Shown(3, NoteAbb), "A");
    EXPECT_EQ(Shown(10, NoteSbb), "Bb");
}

TEST_F(ForgeWindowWithRichterTest, KeyOfGMovesEveryName) {
    window.KeyBox().setCurrentText("G");
    EXPECT_EQ(Shown(1, NoteS), "G");   // value 1
    EXPECT_EQ(Shown(5, NoteA), "C");   // value 6
    EXPECT_EQ(Shown(2, NoteAb), "C#"); // value 7: F# up a fifth
    EXPECT_EQ(window.State().TuningTable.At(1, NoteS), 1);
}

TEST_F(ForgeWindowWithRichterTest, NouveauEmptiesTheTableButKeepsTheName) {
    QTest::mouseClick(&window.Button("Nouveau"), Qt::LeftButton);
    EXPECT_EQ(window.State().TuningTable, TuningValues());
    EXPECT_EQ(Shown(1, NoteS), "");
    EXPECT_EQ(window.NameBox().text(), "Richter.md");
}

TEST_F(ForgeWindowWithRichterTest, EnregistrerWritesWhereTheDialogSays) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Copie.md");
    fixture.dialogs.saveAnswer = path;
    QTest::mouseClick(&window.Button("Enregistrer"), Qt::LeftButton);
    TuningValues read;
    EXPECT_TRUE(ReadTuningFile(path, read));
    EXPECT_EQ(read, window.State().TuningTable);
}

class ForgeWindowBadArgumentTest : public ForgeWindowTest {
protected:
    ForgeWindowBadArgumentTest() : ForgeWindowTest({"\"/tmp/partition.bsl\""}) {}
};

TEST_F(ForgeWindowBadArgumentTest, StartTimerRefusesAnotherFile) {
    // The command line is read by the window's own one-shot timer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.prompts.shown.empty(); }, 5000));
    EXPECT_EQ(fixture.prompts.shown[0].text,
              "Le fichier /tmp/partition.bsl n'est pas un fichier de modèle Brisalto valide !");
    EXPECT_EQ(window.NameBox().text(), "");
}

} // namespace
