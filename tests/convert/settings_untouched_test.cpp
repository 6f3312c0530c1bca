// brisalto-convert leaves the editor's settings file alone: the scores it reads and writes do not join the
// recent files of the File menu.
#include "support/build_folders.h"
#include "support/program_run.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kConverter = BuiltProgramFolder() + QStringLiteral("/brisalto-convert");
const QString kSettings = BuiltProgramFolder() + QStringLiteral("/Param.rtf");
const QString kScore = QStringLiteral(BRIS_SOURCE_DIR "/tests/files/fixtures/brisalto_score.bsl");

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

TEST(ConverterSettings, AScoreReadAndWrittenLeavesTheSettingsFileAsItWas) {
    QTemporaryDir dir;
    const QByteArray before = ReadBytes(kSettings);
    const QString output = dir.filePath(QStringLiteral("copie.bsl"));
    const ProgramRun run = RunProgram(kConverter, {kScore, output});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_TRUE(QFile::exists(output));
    EXPECT_EQ(ReadBytes(kSettings), before);
}

} // namespace
