// Scores exchanged with another rich-text program: LibreOffice reads the text of our files, and we read
// the records of a score text that LibreOffice saved as RTF. The fixtures come from
// tools/make_lo_fixtures.sh.
#include "app/files_scope_of.h"
#include "core/score.h"
#include "files/score_file.h"
#include "files/score_text.h"
#include "platform/rich_text.h"
#include "support/test_app.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kFixtures = QStringLiteral(BRIS_SOURCE_DIR "/tests/files/fixtures/");

// A score with what a rich-text reader can get wrong: accents, cp1252's own letters, RTF's special
// characters, a line break in the additional information, a character outside cp1252.
ScoreState FixtureScore() {
    ScoreState score;
    score.Partition[0] = QStringLiteral("Été à Noël – « œuvre » €¤Émile Dupré¤Commentaire {brace} \\ back¤"
                                        "Richter en Do¤Ligne 1\r\nLigne 2 → ½¤96¤180¤");
    score.Partition[1] = QStringLiteral("10¤3¤4¤1100000¤¤¤¤¤¤3¤1¤¤¤¤¤¤");
    score.Partition[2] = QStringLiteral("2¤10¤4¤1¤0¤Faux¤Faux¤Faux¤doucement¤0¤0¤C¤Faux¤");
    score.Partition[3] = QStringLiteral("3¤9¤4¤2¤1¤Vrai¤Faux¤Vrai¤¤1¤11¤Am¤Vrai¤");
    score.Partition[4] = QStringLiteral("2¤15¤¤0¤0¤Faux¤Vrai¤Faux¤¤0¤¤¤¤¤¤¤");
    score.Partition[5] = QStringLiteral("0¤8¤3-4¤1¤3¤Faux¤Faux¤Faux¤fin ç¤3¤3¤G7¤Faux¤");
    return score;
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(LibreOfficeInterop, OurScoreFileReadsAsTheScoreTextInLibreOffice) {
    const QByteArray ours = ReadBytes(kFixtures + QStringLiteral("brisalto_score.bsl"));
    const QByteArray theirs = ReadBytes(kFixtures + QStringLiteral("brisalto_score.lo.txt"));
    ASSERT_FALSE(ours.isEmpty());
    ASSERT_FALSE(theirs.isEmpty());
    // The fixture is what the writer produces today; regenerate it when the writer changes.
    EXPECT_EQ(ours, WriteRichText(ScoreText(FixtureScore()))) << "run tools/make_lo_fixtures.sh";
    QString text = QString::fromUtf8(theirs);
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // LibreOffice ends the last paragraph with a line break of its own.
    if (text.endsWith(QStringLiteral("\r\n"))) {
        text.chop(2);
    }
    EXPECT_EQ(text, ScoreText(FixtureScore()));
}

TEST(LibreOfficeInterop, ScoreTextSavedByLibreOfficeOpensWithEveryRecord) {
    TestApp t;
    const QString path = t.Path(QStringLiteral("lo.bsl"));
    ASSERT_TRUE(QFile::copy(kFixtures + QStringLiteral("libreoffice_score.rtf"), path));
    OpenScore(FilesScopeOf(t.app), path, false);
    EXPECT_TRUE(t.prompts.Asked().empty());
    EXPECT_EQ(t.app.score.Partition, FixtureScore().Partition);
    EXPECT_EQ(t.app.score.Tempo, 96);
    EXPECT_EQ(t.app.score.BeatWidth, 180);
    EXPECT_EQ(t.app.score.StrongBeatEighths, 3);
}

// Writes the inputs of tools/make_lo_fixtures.sh into the folder named by BRIS_FIXTURE_OUT.
TEST(LibreOfficeInterop, DISABLED_WriteFixtureInputs) {
    const QString folder = qEnvironmentVariable("BRIS_FIXTURE_OUT");
    ASSERT_FALSE(folder.isEmpty());
    QFile bsl(folder + QStringLiteral("/brisalto_score.bsl"));
    ASSERT_TRUE(bsl.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bsl.write(WriteRichText(ScoreText(FixtureScore())));
    QFile txt(folder + QStringLiteral("/score_text.txt"));
    ASSERT_TRUE(txt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QString text = ScoreText(FixtureScore());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    txt.write(text.toUtf8());
}

} // namespace
