// The converter's small things, run as a program: --help and --version, the name of the editor's backup,
// a MIDI file too large to read, a file name that is no UTF-8 text, and options given to the wrong output.
#include "core/app_state.h"
#include "files/document_file.h"
#include "support/build_folders.h"
#include "support/program_run.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kConverter = BuiltProgramFolder() + QStringLiteral("/brisalto-convert");
const QString kScore = QStringLiteral(BRIS_SOURCE_DIR "/tests/render/fixtures/simple.bsl");

struct CommandCase {
    const char* name;
    // "@name" stands for a file of the test's folder.
    QStringList arguments;
    int exitCode;
    const char* out;       // what standard output holds
    const char* errors;    // what the error line says
    const char* notErrors; // what it must not say
};

class CommandLineTest : public testing::TestWithParam<CommandCase> {};

TEST_P(CommandLineTest, AnswersAsOtherProgramsDo) {
    const CommandCase& c = GetParam();
    QTemporaryDir dir;
    // A MIDI file larger than any file the converter reads, with no byte on the disk.
    QFile big(dir.filePath(QStringLiteral("big.mid")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(kLargestDocumentBytes + 1));
    big.close();
    QStringList arguments;
    for (const QString& argument : c.arguments) {
        arguments << (argument.startsWith(QLatin1Char('@')) ? dir.filePath(argument.mid(1)) : argument);
    }
    const ProgramRun run = RunProgram(kConverter, arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.toStdString();
    EXPECT_TRUE(run.out.contains(QString::fromUtf8(c.out))) << run.out.toStdString();
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.errors))) << run.errors.toStdString();
    if (*c.notErrors != '\0') {
        EXPECT_FALSE(run.errors.contains(QString::fromUtf8(c.notErrors))) << run.errors.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("monbackup.bsl"))));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    testing::Values(CommandCase{"Help", {"--help"}, 0, "usage: brisalto-convert", "", ""},
                    CommandCase{"ShortHelp", {"-h"}, 0, "usage: brisalto-convert", "", ""},
                    CommandCase{"Version", {"--version"}, 0, "brisalto-convert 2.2", "", ""},
                    CommandCase{"BackupName",
                                {kScore, "@monbackup.bsl"},
                                1,
                                "",
                                "would be taken for the editor's automatic backup",
                                ""},
                    CommandCase{// In the words of the editor's import dialog.
                                "MidiFileTooLarge",
                                {"@big.mid", "@out.bsl"},
                                1,
                                "",
                                "Le fichier midi",
                                "score"},
                    CommandCase{"MinutesForAPicture",
                                {kScore, "@out.png", "--max-minutes", "10"},
                                1,
                                "",
                                "--max-minutes is only for a .wav output",
                                ""},
                    CommandCase{"MinutesPastAWavFile",
                                {kScore, "@out.wav", "--max-minutes", "406"},
                                1,
                                "",
                                "--max-minutes must be from 1 to 405",
                                ""}),
    [](const testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

TEST(CommandLineVersion, IsTheEditorsVersion) {
    const ProgramRun run = RunProgram(kConverter, {QStringLiteral("--version")});
    EXPECT_EQ(run.out.trimmed(), QStringLiteral("brisalto-convert ") + kVersionText);
}

// The shell passes the name's bytes as they are: a program's own arguments are text.
TEST(RawFileName, ANameThatIsNoUtf8TextIsWrittenAsGiven) {
    QTemporaryDir dir;
    for (const char* suffix : {"mid", "html", "bsl"}) {
        const QString script =
            QStringLiteral("exec \"$0\" \"$1\" \"$2/$(printf 'caf\\351').%1\"").arg(QLatin1String(suffix));
        const ProgramRun run = RunProgram(QStringLiteral("/bin/sh"),
                                          {QStringLiteral("-c"), script, kConverter, kScore, dir.path()});
        EXPECT_EQ(run.exitCode, 0) << suffix << ": " << run.errors.toStdString();
        const QByteArray name = QFile::encodeName(dir.path()) + "/caf\xe9." + suffix;
        struct stat info {};
        EXPECT_EQ(::stat(name.constData(), &info), 0) << suffix;
        EXPECT_GT(info.st_size, 0) << suffix;
    }
    // Nothing else: no stand-in left, no name with a replacement character. Qt's folder listing would skip
    // the very names written, so the folder is read as bytes, and emptied so.
    QList<QByteArray> names;
    DIR* folder = ::opendir(QFile::encodeName(dir.path()).constData());
    ASSERT_NE(folder, nullptr);
    while (const dirent* entry = ::readdir(folder)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            names << QByteArray(entry->d_name);
        }
    }
    ::closedir(folder);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (QList<QByteArray>{"caf\xe9.bsl", "caf\xe9.html", "caf\xe9.mid"}));
    for (const QByteArray& name : names) {
        ::unlink((QFile::encodeName(dir.path()) + '/' + name).constData());
    }
}

} // namespace
