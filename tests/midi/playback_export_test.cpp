// "Fichier midi (.mid)": the file the save dialog names, the replace question and the cancelled dialog.
#include "app/midi_scope_of.h"
#include "midi/export.h"
#include "playback_fixture.h"

#include <QFile>

namespace playback_test {
namespace {

class ExportTest : public PlaybackTest {
protected:
    void ExportMid() {
        MidiExportScope scope = MidiExportScopeOf(t.app);
        MenuExportMid(scope);
    }
};

TEST_F(ExportTest, WritesTheFileTheDialogNames) {
    LoadScore(2);
    t.app.score.CurrentNote = 3;
    const QString path = t.Path(QStringLiteral("piece.mid"));
    t.fileDialogs.saveAnswers << path;
    ExportMid();
    ASSERT_EQ(t.fileDialogs.saveRequests.size(), 1u);
    EXPECT_EQ(t.fileDialogs.saveRequests[0].title, QStringLiteral("Enregistrer"));
    EXPECT_EQ(t.fileDialogs.saveRequests[0].filter, QStringLiteral("Fichiers midi(*.mid)|*.mid"));
    EXPECT_TRUE(t.fileDialogs.saveRequests[0].fileName.isEmpty());
    const QByteArray bytes = t.ReadFile(path);
    ASSERT_GE(bytes.size(), 14);
    EXPECT_TRUE(bytes.startsWith("MThd"));
    EXPECT_EQ(t.app.score.CurrentNote, 2);
    EXPECT_TRUE(QFile::exists(t.Path(QStringLiteral("backup.bsl"))));
}

TEST_F(ExportTest, IgnoresTheTempoFactor) {
    LoadScore(2);
    shell.tempoFactor = QStringLiteral("0.5");
    const QString path = t.Path(QStringLiteral("piece.mid"));
    t.fileDialogs.saveAnswers << path;
    ExportMid();
    const QByteArray bytes = t.ReadFile(path);
    ASSERT_GE(bytes.size(), 29);
    // The tempo event of tempo 120, 500,000 microseconds a quarter, not the 1,000,000 of half the speed.
    EXPECT_EQ(bytes.mid(22, 7), QByteArray::fromHex("00FF510307A120"));
}

TEST_F(ExportTest, ACancelledDialogWritesNothingAndLeavesTheCursor) {
    LoadScore(2);
    t.app.score.CurrentNote = 3;
    ExportMid();
    EXPECT_EQ(t.app.score.CurrentNote, 3);
    EXPECT_FALSE(QFile::exists(t.Path(QStringLiteral("Temp.mid"))));
}

TEST_F(ExportTest, AnExistingFileIsReplacedOnlyOnYes) {
    LoadScore(2);
    const QString path = t.WriteFile(QStringLiteral("old.mid"), "keep");
    t.fileDialogs.saveAnswers << path << path;
    t.prompts.QueueAnswer(AnswerNo);
    ExportMid();
    EXPECT_EQ(t.ReadFile(path), QByteArray("keep"));
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].text, QStringLiteral("Le fichier ") + path +
                                             QStringLiteral(" existe déja. Voulez-vous le remplacer ?"));
    t.prompts.QueueAnswer(AnswerYes);
    ExportMid();
    EXPECT_TRUE(t.ReadFile(path).startsWith("MThd"));
}

} // namespace
} // namespace playback_test
