// The wait message of the long operations on the real main window offscreen: it leaves the window when
// the work ends, whether it ran to the end or was abandoned.
#include "app/file_commands.h"
#include "app/ui/program.h"
#include "files/score_file.h"
#include "midi_import/ui/import_midi_dialog.h"
#include "support/test_app.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString kHrm = QStringLiteral(BRIS_SOURCE_DIR "/tests/files/fixtures/clair_de_lune.hrm");
const QString kMidi = QStringLiteral(BRIS_SOURCE_DIR "/tests/midi_import/fixtures/lilypond_melody.mid");

class WaitMessageTest : public ::testing::Test {
protected:
    WaitMessageTest() : program(t.app, [] { return std::unique_ptr<MediaPlayer>(); }) {
        program.StartUp(false);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        t.prompts.ClearRecord();
    }
    ~WaitMessageTest() override {
        t.app.core.Dirty = false;
        window.close();
    }
    static void Trigger(QMenu* menu, const QString& caption) {
        for (QAction* action : menu->actions()) {
            if (action->text() == caption) {
                action->trigger();
                return;
            }
            if (action->menu())
                Trigger(action->menu(), caption);
        }
    }
    // The MIDI import dialog with the fixture's one track listed.
    fImportMidi* OpenMidiImport() {
        Trigger(window.mnuFichier, QStringLiteral("Fichier midi (.mid)"));
        fImportMidi* dialog = program.imports.MidiDialog();
        if (!dialog)
            return nullptr;
        t.fileDialogs.openAnswers << kMidi;
        QTest::mouseClick(dialog->cmdOpen, Qt::LeftButton);
        return dialog;
    }
    bool WaitShown() const { return window.lblWait->isVisible(); }

    TestApp t;
    EditorProgram program;
    fMain& window = program.window;
};

TEST_F(WaitMessageTest, GoesWhenTheRetabEnds) {
    OpenCommandLineFile(t.app, QStringLiteral("\"") + kHrm + QStringLiteral("\""));
    ASSERT_GE(FirstEmptyRecord(t.app.score), 3);
    bool shownDuringTheWork = false;
    t.prompts.QueueAnswer(AnswerYes);
    // The retab lets events run after each note: the message is looked at from there.
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout,
                     [&] { shownDuringTheWork = shownDuringTheWork || WaitShown(); });
    probe.start(0);
    Trigger(window.mnuAssistants, QStringLiteral("Retabler pour le modèle en cours"));
    probe.stop();
    EXPECT_TRUE(shownDuringTheWork);
    EXPECT_FALSE(t.app.core.ImportBusy);
    EXPECT_FALSE(WaitShown());
}

TEST_F(WaitMessageTest, GoesWhenAMidiTrackIsImported) {
    fImportMidi* dialog = OpenMidiImport();
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->lstPistes->count(), 1);
    bool shownDuringTheWork = false;
    QObject::connect(dialog, &fImportMidi::trackImporting, [&] { shownDuringTheWork = WaitShown(); });
    QTest::mouseClick(dialog->cmdImporter, Qt::LeftButton);
    EXPECT_TRUE(shownDuringTheWork);
    EXPECT_FALSE(t.app.core.ImportBusy);
    EXPECT_FALSE(WaitShown());
}

TEST_F(WaitMessageTest, GoesWhenTheMidiImportIsAbandonedMidway) {
    QPointer<fImportMidi> dialog = OpenMidiImport();
    ASSERT_FALSE(dialog.isNull());
    emit dialog->trackImporting();
    ASSERT_TRUE(WaitShown());
    // The dialog goes before the track is in: closed by the user, or its work given up.
    dialog->close();
    for (int round = 0; round < 500 && dialog; ++round)
        QTest::qWait(10);
    ASSERT_TRUE(dialog.isNull());
    EXPECT_FALSE(t.app.core.ImportBusy);
    EXPECT_FALSE(WaitShown());
}

} // namespace
