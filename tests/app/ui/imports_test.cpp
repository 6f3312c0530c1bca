// The File menu's "Importer..." entries in the real main window offscreen: a version-1 score through its
// wait window, the same from the command line, and the MIDI import dialog into the score.
#include "app/file_commands.h"
#include "app/ui/program.h"
#include "editor/ui/play_toolbar.h"
#include "files/score_file.h"
#include "midi_import/ui/import_midi_dialog.h"
#include "models/model.h"
#include "models/model_status.h"
#include "support/test_app.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kHrm = QStringLiteral(BRIS_SOURCE_DIR "/tests/files/fixtures/clair_de_lune.hrm");
// A jig in 6/8 and D major at 110 a minute, written by LilyPond.
const QString kMidi = QStringLiteral(BRIS_SOURCE_DIR "/tests/midi_import/fixtures/tunes/jig68_ly.mid");
const QString kMusicXml = QStringLiteral(BRIS_SOURCE_DIR "/tests/musicxml/import/ms_air_in_g.mxl");

class ImportsTest : public ::testing::Test {
protected:
    ImportsTest() : program(t.app, [] { return std::unique_ptr<MediaPlayer>(); }) {
        program.StartUp(false);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        t.prompts.ClearRecord();
    }
    ~ImportsTest() override {
        t.app.core.Dirty = false;
        window.close();
    }
    QMenu* ImportMenu() const {
        for (QAction* action : window.mnuFichier->actions())
            if (action->text() == QStringLiteral("Importer...") && action->menu())
                return action->menu();
        return nullptr;
    }
    void Trigger(const QString& caption) {
        QMenu* menu = ImportMenu();
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text() == caption) {
                action->trigger();
                return;
            }
        FAIL() << caption.toStdString();
    }
    QStringList Fields(int record) const {
        return t.app.score.Partition[record].split(QChar(kFieldSeparator));
    }

    TestApp t;
    EditorProgram program;
    fMain& window = program.window;
};

TEST_F(ImportsTest, TheImportMenuHoldsBothImports) {
    QMenu* menu = ImportMenu();
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << action->text();
    EXPECT_EQ(entries, (QStringList{QStringLiteral("Fichier .hrm"), QStringLiteral("Fichier midi (.mid)"),
                                    QStringLiteral("Fichier MusicXML (.musicxml, .xml, .mxl)"),
                                    QStringLiteral("Tablature texte (.txt)")}));
}

QStringList Captions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            captions << action->text();
    return captions;
}

TEST_F(ImportsTest, TheExportAndEditionMenusHoldTheExchangeEntries) {
    QMenu* exports = nullptr;
    for (QAction* action : window.mnuFichier->actions())
        if (action->text() == QStringLiteral("Exporter...") && action->menu())
            exports = action->menu();
    ASSERT_NE(exports, nullptr);
    EXPECT_EQ(Captions(exports).last(), QStringLiteral("Fichier MusicXML"));
    const QStringList edition = Captions(window.mnuEdition);
    const qsizetype paste = edition.indexOf(QStringLiteral("Coller"));
    ASSERT_GE(paste, 0);
    EXPECT_EQ(edition.mid(paste, 4),
              (QStringList{QStringLiteral("Coller"), QStringLiteral("Coller une tablature texte"),
                           QStringLiteral("Copier la tablature texte"), QStringLiteral("Insérer un temps")}));
}

TEST_F(ImportsTest, ATextTabIsImportedFromTheMenuOnTheModelLoadedBefore) {
    LoadModel(t.app.model, QStringLiteral(BRIS_SOURCE_DIR "/data/Modèles/Richter en C.hm2"), true,
              t.app.errors);
    t.fileDialogs.openAnswers << t.WriteFile(QStringLiteral("air.txt"), "Air\n\n4 -4 | 5o");
    Trigger(QStringLiteral("Tablature texte (.txt)"));
    ASSERT_EQ(t.fileDialogs.openRequests.size(), 1u);
    EXPECT_EQ(t.fileDialogs.openRequests[0].filter, QStringLiteral("Tablature texte (*.txt)|*.txt"));
    EXPECT_EQ(Fields(0)[0], QStringLiteral("Air"));
    EXPECT_EQ(t.app.score.Partition[2], QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    EXPECT_EQ(t.app.score.Partition[3], QStringLiteral("2¤8¤4¤2¤0¤Faux¤Faux¤Faux¤¤0¤1¤¤Faux¤"));
    EXPECT_EQ(t.app.score.Partition[4], QStringLiteral("2¤7¤5¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    EXPECT_EQ(FirstEmptyRecord(t.app.score), 5);
    // The overblow's warning.
    ASSERT_EQ(t.prompts.Texts().size(), 1u);
    EXPECT_TRUE(t.prompts.Texts()[0].contains(QStringLiteral("« 5o »")));
    EXPECT_TRUE(t.app.core.Dirty);
    EXPECT_EQ(t.app.score.CurrentNote, 2);
    // The new score kept the model, and the status bar says so.
    EXPECT_TRUE(ModelHasHoles(t.app.model));
    EXPECT_EQ(ModelStatusText(t.app.model), QStringLiteral("Modèle : Richter (C)"));
}

TEST_F(ImportsTest, AVersionOneScoreIsImportedFromTheMenu) {
    t.fileDialogs.openAnswers << kHrm;
    Trigger(QStringLiteral("Fichier .hrm"));
    ASSERT_EQ(t.fileDialogs.openRequests.size(), 1u);
    EXPECT_EQ(t.fileDialogs.openRequests[0].title, QStringLiteral("Ouvrir"));
    EXPECT_EQ(t.fileDialogs.openRequests[0].filter, QStringLiteral("Fichiers Brisalto 1 (*.hrm)|*.hrm"));
    EXPECT_EQ(Fields(0)[0], QStringLiteral("Au clair de la lune"));
    EXPECT_EQ(Fields(1)[3], QStringLiteral("1000000"));
    EXPECT_EQ(FirstEmptyRecord(t.app.score), 12);
    // The note commit wrote the records: 13 fields each.
    EXPECT_EQ(t.app.score.Partition[2], QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    EXPECT_EQ(Fields(5)[10], QStringLiteral("1"));
    EXPECT_TRUE(t.app.core.ScoreLoaded);
    EXPECT_TRUE(t.app.core.Interactive);
    EXPECT_TRUE(t.app.core.Dirty);
    // The wait window is gone, the keyboard back with the edit box on the first note.
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("fWait")), nullptr);
    EXPECT_EQ(t.app.score.CurrentNote, 2);
}

TEST_F(ImportsTest, BackingOutOfTheSaveQuestionImportsNothing) {
    t.app.core.Dirty = true;
    t.prompts.QueueAnswer(AnswerCancel);
    t.fileDialogs.openAnswers << kHrm;
    Trigger(QStringLiteral("Fichier .hrm"));
    EXPECT_TRUE(t.fileDialogs.openRequests.empty());
    EXPECT_NE(Fields(0)[0], QStringLiteral("Au clair de la lune"));
}

TEST_F(ImportsTest, AVersionOneScoreOnTheCommandLineIsImported) {
    OpenCommandLineFile(t.app, QStringLiteral("\"") + kHrm + QStringLiteral("\""));
    EXPECT_EQ(Fields(0)[0], QStringLiteral("Au clair de la lune"));
    EXPECT_EQ(FirstEmptyRecord(t.app.score), 12);
}

TEST_F(ImportsTest, TheMidiEntryOpensTheDialogThatImportsATrack) {
    Trigger(QStringLiteral("Fichier midi (.mid)"));
    fImportMidi* dialog = program.imports.MidiDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(t.app.core.EditFocus);
    t.fileDialogs.openAnswers << kMidi;
    QTest::mouseClick(dialog->cmdOpen, Qt::LeftButton);
    ASSERT_EQ(dialog->lstPistes->count(), 1);
    QTest::mouseClick(dialog->cmdImporter, Qt::LeftButton);
    EXPECT_EQ(Fields(0)[0], QStringLiteral("Gigue"));
    EXPECT_EQ(Fields(0)[5], QStringLiteral("110"));
    EXPECT_EQ(Fields(1)[1], QStringLiteral("6"));
    EXPECT_EQ(Fields(1)[2], QStringLiteral("8"));
    EXPECT_EQ(Fields(1)[3], QStringLiteral("1100000"));
    // 52 notes and the croche rest of each of the four phrases.
    EXPECT_EQ(FirstEmptyRecord(t.app.score), 2 + 52 + 4);
    EXPECT_EQ(Fields(2)[0], QStringLiteral("3"));
    // The play bar shows the file's tempo.
    EXPECT_EQ(window.tPlay->lblTempo->text(), QStringLiteral("110"));
    EXPECT_FALSE(t.app.core.ImportBusy);
    EXPECT_TRUE(t.app.core.Dirty);
    EXPECT_TRUE(t.app.core.EditFocus);
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.imports.MidiDialog() == nullptr; }));
}

} // namespace

namespace {

TEST_F(ImportsTest, BackingOutOfTheSaveQuestionOpensNoMidiDialog) {
    t.app.core.Dirty = true;
    t.prompts.QueueAnswer(AnswerCancel);
    Trigger(QStringLiteral("Fichier midi (.mid)"));
    EXPECT_EQ(program.imports.MidiDialog(), nullptr);
    EXPECT_TRUE(t.app.core.Dirty);
}

} // namespace

namespace {

const QString kMusicXmlEntry = QStringLiteral("Fichier MusicXML (.musicxml, .xml, .mxl)");

TEST_F(ImportsTest, AMusicXmlFileIsImportedFromTheMenuAndSaysWhatItLeftOut) {
    t.fileDialogs.openAnswers << kMusicXml;
    Trigger(kMusicXmlEntry);
    ASSERT_EQ(t.fileDialogs.openRequests.size(), 1u);
    EXPECT_EQ(t.fileDialogs.openRequests[0].filter,
              QStringLiteral("Fichiers MusicXML (*.musicxml *.xml *.mxl)|*.musicxml;*.xml;*.mxl"));
    EXPECT_EQ(Fields(0)[0], QStringLiteral("Air en sol"));
    EXPECT_EQ(FirstEmptyRecord(t.app.score), 17);
    EXPECT_TRUE(t.app.core.ScoreLoaded);
    EXPECT_TRUE(t.app.core.Dirty);
    EXPECT_EQ(t.app.score.CurrentNote, 2);
    ASSERT_FALSE(t.prompts.Texts().empty());
    EXPECT_TRUE(t.prompts.Texts().back().contains(QStringLiteral("2 notes jouées")))
        << t.prompts.Texts().back().toStdString();
}

TEST_F(ImportsTest, AMusicXmlFileOfTwoStavesAsksWhichAndImportsThatOne) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("duo.musicxml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<score-partwise><part-list><score-part id=\"P1\"><part-name>Piano</part-name></score-part>"
               "</part-list><part id=\"P1\"><measure number=\"1\"><attributes><divisions>1</divisions>"
               "<staves>2</staves></attributes><note><pitch><step>E</step><octave>5</octave></pitch>"
               "<duration>1</duration><staff>1</staff><type>quarter</type></note><note><pitch><step>C</step>"
               "<octave>4</octave></pitch><duration>1</duration><staff>2</staff><type>quarter</type></note>"
               "</measure></part></score-partwise>");
    file.close();
    t.prompts.QueueChoice(1);
    OpenCommandLineFile(t.app, QStringLiteral("\"") + path + QStringLiteral("\""));
    EXPECT_EQ(t.prompts.LastChoices(), (QStringList{QStringLiteral("1. Piano, portée 1 (1 notes)"),
                                                    QStringLiteral("2. Piano, portée 2 (1 notes)")}));
    EXPECT_EQ(Fields(2)[1], QStringLiteral("16"));
    EXPECT_EQ(FirstEmptyRecord(t.app.score), 3);
}

TEST_F(ImportsTest, ADamagedMusicXmlFileSaysWhyAndLeavesTheScore) {
    t.app.score.Partition[2] = QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.xml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html/>");
    file.close();
    t.prompts.ClearRecord();
    OpenCommandLineFile(t.app, QStringLiteral("\"") + path + QStringLiteral("\""));
    ASSERT_FALSE(t.prompts.Texts().empty());
    EXPECT_TRUE(t.prompts.Texts().back().contains(QStringLiteral("n'est pas une partition MusicXML")));
    EXPECT_EQ(t.app.score.Partition[2], QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
}

} // namespace
