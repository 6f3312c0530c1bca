// The MIDI import dialog fImportMidi offscreen: the tracks of a file listed, a track previewed through
// the media player and imported into the score, and the keyboard given back on closing.
#include "midi_import/ui/import_midi_dialog.h"

#include "core/app_state.h"
#include "core/errors.h"
#include "core/note_buffer.h"
#include "core/score.h"
#include "midi/midi_state.h"
#include "midi_import/midi_file_read.h"
#include "midi_import/store_import.h"
#include "midi_import/track_import.h"
#include "platform/atomic_file.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_media_player.h"
#include "support/fake_prompts.h"

#include "midi_import/midi_bytes_fixture.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

int ReadImportedPosition(const QString& record) {
    return record.split(QChar(kFieldSeparator)).value(1).toInt();
}

const QString kFixtures = QStringLiteral(BRIS_SOURCE_DIR "/tests/midi_import/fixtures/");

class ImportMidiDialogTest : public ::testing::Test {
protected:
    ImportMidiDialogTest() {
        score.Partition[0] = kDefaultPropertiesRecord;
        score.Partition[1] = kDefaultSignatureRecord;
        main.resize(800, 600);
        main.show();
        dialog = new fImportMidi(&main, MidiImportDialogScope{{score, buffer, midi},
                                                              core,
                                                              errors,
                                                              DefaultFileWriter(),
                                                              dialogs,
                                                              [this] {
                                                                  ++playersAsked;
                                                                  return &player;
                                                              },
                                                              folder.filePath(QStringLiteral("temp.mid"))});
        dialog->ShowCentred();
    }
    QStringList Listed() const {
        QStringList entries;
        for (int i = 0; i < dialog->lstPistes->count(); ++i) {
            entries << dialog->lstPistes->item(i)->text();
        }
        return entries;
    }
    void OpenWithButton(const QString& name) {
        dialogs.openAnswers << kFixtures + name;
        QTest::mouseClick(dialog->cmdOpen, Qt::LeftButton);
    }
    QByteArray Fixture(const QString& name) const {
        QFile file(kFixtures + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir folder;
    FakePrompts prompts;
    ErrorReporter errors{prompts};
    ScoreState score;
    NoteBufferRecord buffer;
    MidiState midi;
    CoreState core;
    FakeFileDialogs dialogs;
    FakeMediaPlayer player;
    int playersAsked = 0;
    QWidget main;
    QPointer<fImportMidi> dialog;
};

TEST_F(ImportMidiDialogTest, ShowsItsControlsAndTakesTheKeyboard) {
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Importation d'un fichier midi"));
    EXPECT_EQ(dialog->lblFichier->text(), QStringLiteral("Aucun fichier ouvert."));
    EXPECT_EQ(dialog->cmdOpen->text(), QStringLiteral("Ouvrir"));
    EXPECT_EQ(dialog->cmdPlay->text(), QStringLiteral("Jouer"));
    EXPECT_EQ(dialog->cmdStop->text(), QStringLiteral("Stop"));
    EXPECT_EQ(dialog->cmdImporter->text(), QStringLiteral("Importer"));
    EXPECT_EQ(dialog->cmdQuitter->text(), QStringLiteral("Fermer"));
    EXPECT_FALSE(core.EditFocus);
}

TEST_F(ImportMidiDialogTest, OuvrirListsTheTracksByName) {
    OpenWithButton(QStringLiteral("lilypond_two_staves.mid"));
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_EQ(dialogs.openRequests[0].filter, QStringLiteral("Fichiers midi (*.mid)|*.mid"));
    EXPECT_EQ(dialog->lblFichier->text(), QStringLiteral("Duo"));
    EXPECT_EQ(Listed(), (QStringList{QStringLiteral("Chant: : Piano Acoustique 1, 11 notes, de C5 à A5"),
                                     QStringLiteral("Basse: : Piano Acoustique 1, 4 notes, de F3 à C4")}));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Importation d'un fichier midi"));
}

TEST_F(ImportMidiDialogTest, UnnamedTracksAndFileShowNumbersAndTheFileName) {
    OpenWithButton(QStringLiteral("musescore_melody.mid"));
    EXPECT_EQ(dialog->lblFichier->text(), QStringLiteral("musescore_melody.mid"));
    EXPECT_EQ(Listed(), QStringList{QStringLiteral("Piste 2 : HARMONICA, 12 notes, de C4 à C5")});
}

TEST_F(ImportMidiDialogTest, JouerWritesThePreviewOfTheChosenTrackAndPlaysIt) {
    OpenWithButton(QStringLiteral("lilypond_two_staves.mid"));
    dialog->lstPistes->setCurrentRow(1);
    QTest::mouseClick(dialog->cmdPlay, Qt::LeftButton);
    const QString preview = folder.filePath(QStringLiteral("temp.mid"));
    EXPECT_EQ(player.calls, (QStringList{QStringLiteral("SetFile "), QStringLiteral("SetFile ") + preview,
                                         QStringLiteral("Play")}));
    QFile file(preview);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The bass notes (C4 G3 F3 G3) on channel 1 of the preview.
    const QByteArray bytes = file.readAll();
    EXPECT_NE(bytes.indexOf(QByteArray::fromHex("00903c5f8740")), -1);
    EXPECT_NE(bytes.indexOf(QByteArray::fromHex("0090355f8740")), -1);
    QTest::mouseClick(dialog->cmdStop, Qt::LeftButton);
    EXPECT_EQ(player.calls.last(), QStringLiteral("Stop"));
}

TEST_F(ImportMidiDialogTest, ImporterWritesTheTrackAndCloses) {
    OpenWithButton(QStringLiteral("lilypond_two_staves.mid"));
    dialog->lstPistes->setCurrentRow(1);
    QSignalSpy importing(dialog.data(), &fImportMidi::trackImporting);
    QSignalSpy imported(dialog.data(), &fImportMidi::trackImported);
    QTest::mouseClick(dialog->cmdImporter, Qt::LeftButton);
    const SmfFile file = ReadSmf(Fixture(QStringLiteral("lilypond_two_staves.mid")));
    const ImportedTrack expected = ImportTrack(file, ListEntries(file)[1], kImportCapacity);
    ASSERT_EQ(expected.records.size(), 4u);
    for (size_t i = 0; i < expected.records.size(); ++i) {
        EXPECT_EQ(score.Partition[2 + i], expected.records[i]);
    }
    EXPECT_TRUE(score.Partition[6].isEmpty());
    EXPECT_EQ(score.Partition[1], expected.signatureRecord);
    // The bass goes below the staff: it is moved up an octave, and the message says so.
    ASSERT_EQ(prompts.Texts().size(), 1u);
    EXPECT_TRUE(prompts.Texts()[0].contains(QStringLiteral("1 octave(s) vers le haut")));
    EXPECT_TRUE(score.Partition[0].startsWith(QStringLiteral("Duo¤¤¤C¤¤")));
    EXPECT_EQ(importing.count(), 1);
    EXPECT_EQ(imported.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }));
    EXPECT_TRUE(core.EditFocus);
}

TEST_F(ImportMidiDialogTest, ImporterTellsWhatDidNotComeInAsItIs) {
    // Two-note chords: the lower notes are left out, and the message says how many.
    const QString path = folder.filePath(QStringLiteral("chords.mid"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(import_test::TwoChordsFile());
    file.close();
    dialogs.openAnswers << path;
    QTest::mouseClick(dialog->cmdOpen, Qt::LeftButton);
    ASSERT_EQ(dialog->lstPistes->count(), 1);
    QTest::mouseClick(dialog->cmdImporter, Qt::LeftButton);
    ASSERT_EQ(prompts.Texts().size(), 1u);
    EXPECT_TRUE(prompts.Texts()[0].contains(QStringLiteral("2 notes jouées avec une note plus haute")))
        << prompts.Texts()[0].toStdString();
    EXPECT_EQ(ReadImportedPosition(score.Partition[2]), 9);
}

// A file larger than any MIDI file is refused before it is read, with the converter's words.
TEST_F(ImportMidiDialogTest, AFileTooLargeIsRefusedWithTheConvertersMessage) {
    const QString path = folder.filePath(QStringLiteral("huge.mid"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(qint64(1536) << 20)); // 1.5 GB, sparse
    file.close();
    dialogs.openAnswers << path;
    QTest::mouseClick(dialog->cmdOpen, Qt::LeftButton);
    ASSERT_EQ(prompts.Texts().size(), 1u);
    EXPECT_EQ(prompts.Texts()[0], MidiFileProblem(path));
    EXPECT_TRUE(prompts.Texts()[0].contains(QStringLiteral("trop grand")));
    EXPECT_EQ(dialog->lstPistes->count(), 0);
    EXPECT_EQ(dialog->lblFichier->text(), QStringLiteral("Aucun fichier ouvert."));
}

TEST_F(ImportMidiDialogTest, NothingChosenImportsNothing) {
    QTest::mouseClick(dialog->cmdImporter, Qt::LeftButton);
    QTest::mouseClick(dialog->cmdPlay, Qt::LeftButton);
    EXPECT_TRUE(score.Partition[2].isEmpty());
    EXPECT_TRUE(player.calls.isEmpty());
    EXPECT_FALSE(dialog.isNull());
}

TEST_F(ImportMidiDialogTest, FermerGivesTheKeyboardBack) {
    QTest::mouseClick(dialog->cmdQuitter, Qt::LeftButton);
    EXPECT_TRUE(core.EditFocus);
    // No preview played: no player was asked for.
    EXPECT_EQ(playersAsked, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }));
}

} // namespace
