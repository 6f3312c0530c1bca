// The converter's outputs where the disk takes no more bytes, or when the converter is killed: exit 1, a
// message naming the cause, and the previous output byte for byte. Its memory for the tallest picture.
#include "converter_run.h"
#include "core/score.h"
#include "platform/rich_text.h"
#include "support/build_folders.h"
#include "support/peak_memory.h"
#include "support/tallest_score.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

const QString kScore = QStringLiteral(BRIS_SOURCE_DIR "/tests/render/fixtures/simple.bsl");
const QByteArray kPrevious = QByteArrayLiteral("the previous output, byte for byte");

struct OutputCase {
    const char* name;
    const char* file;
    // The file of an earlier conversion that must stay as it was: the output, or its first picture.
    const char* kept;
    QStringList options;
    // What the message says of the cause in a child whose files cannot grow, and on a full disk. A sound is
    // rendered beside its file first, and FluidSynth says nothing of why its writing failed.
    const char* tooLarge;
    const char* noSpace;
};

class OutputFailureTest : public testing::TestWithParam<OutputCase> {};

TEST_P(OutputFailureTest, FilesThatCannotGrowKeepThePreviousOutput) {
    QTemporaryDir dir;
    const QString output = dir.filePath(QString::fromLatin1(GetParam().file));
    const QString kept = dir.filePath(QString::fromLatin1(GetParam().kept));
    ASSERT_TRUE(WriteOutput(kept, kPrevious));
    const ConverterRun run =
        RunConverterProgram(QStringList{kScore, output} + GetParam().options, ChildLimits{true, 0});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
    const QStringList lines = ConverterLines(run);
    ASSERT_EQ(lines.size(), 1) << run.errors.toStdString();
    EXPECT_TRUE(lines[0].contains(QLatin1String(GetParam().tooLarge))) << lines[0].toStdString();
    EXPECT_EQ(ReadOutput(kept), kPrevious);
    // One language a message: the converter's own words, the system's cause.
    EXPECT_FALSE(lines[0].contains(QStringLiteral("Impossible"))) << lines[0].toStdString();
}

TEST_P(OutputFailureTest, AFullDiskKeepsThePreviousOutput) {
    FullFileSystem disk;
    if (!disk.Mounted()) {
        GTEST_SKIP() << "mounting a tmpfs needs root";
    }
    const QString output = disk.Path(QString::fromLatin1(GetParam().file));
    const QString kept = disk.Path(QString::fromLatin1(GetParam().kept));
    ASSERT_TRUE(WriteOutput(kept, kPrevious));
    ASSERT_TRUE(disk.Fill());
    const ConverterRun run = RunConverterProgram(QStringList{kScore, output} + GetParam().options);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
    const QStringList lines = ConverterLines(run);
    ASSERT_EQ(lines.size(), 1) << run.errors.toStdString();
    EXPECT_TRUE(lines[0].contains(QLatin1String(GetParam().noSpace))) << lines[0].toStdString();
    EXPECT_EQ(ReadOutput(kept), kPrevious);
    // One language a message: the converter's own words, the system's cause.
    EXPECT_FALSE(lines[0].contains(QStringLiteral("Impossible"))) << lines[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputFailureTest,
    testing::Values(
        OutputCase{"Picture", "out.png", "out.png", {}, "File too large", "No space left on device"},
        OutputCase{"Midi", "out.mid", "out.mid", {}, "File too large", "No space left on device"},
        OutputCase{"Wav", "out.wav", "out.wav", {}, "File too large", "cannot write the sound file"},
        OutputCase{"Score", "out.bsl", "out.bsl", {}, "File too large", "No space left on device"},
        OutputCase{
            "Bitmaps", "out.bmp", "out 1.bmp", {"--lines", "1"}, "File too large", "No space left on device"},
        OutputCase{"Pdf", "out.pdf", "out.pdf", {}, "cannot write the PDF file", "cannot write the PDF file"},
        OutputCase{
            "WebPage", "out.html", "out.html", {}, "cannot write the web page", "cannot write the web page"},
        OutputCase{
            "MusicXml", "out.musicxml", "out.musicxml", {}, "File too large", "No space left on device"},
        OutputCase{
            "CompressedMusicXml", "out.mxl", "out.mxl", {}, "File too large", "No space left on device"},
        OutputCase{"TextTab", "out.txt", "out.txt", {}, "File too large", "No space left on device"}),
    [](const testing::TestParamInfo<OutputCase>& info) { return std::string(info.param.name); });

class TallestScoreTest : public testing::Test {
protected:
    TallestScoreTest() { EXPECT_TRUE(WriteOutput(score, TallestScoreDocument())); }
    QTemporaryDir dir;
    const QString score = dir.filePath(QStringLiteral("tallest.bsl"));
    const QString output = dir.filePath(QStringLiteral("out.png"));
};

TEST_F(TallestScoreTest, AKilledConversionLeavesThePreviousPicture) {
    ASSERT_TRUE(WriteOutput(output, kPrevious));
    QProcess process;
    process.start(kConverterProgram, {score, output});
    ASSERT_TRUE(process.waitForStarted());
    // Well inside the seconds the tallest picture takes.
    QThread::msleep(1500);
    ASSERT_EQ(process.state(), QProcess::Running) << "the conversion ended before it could be killed";
    ::kill(pid_t(process.processId()), SIGKILL);
    process.waitForFinished();
    EXPECT_EQ(ReadOutput(output), kPrevious);
}

TEST_F(TallestScoreTest, TheTallestPictureIsDrawnInLessThan200MiB) {
    if (UnderAddressSanitizer())
        GTEST_SKIP() << "the sanitizer's shadow memory and quarantine are counted in the peak";
    const MeasuredRun run = RunAndMeasure(kConverterProgram, {score, output});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_LT(run.peakMiB, 200);
    EXPECT_TRUE(ReadOutput(output).startsWith("\x89PNG"));
}

// Nearly the longest sound allowed: 59 dotted whole notes at tempo 4, ninety seconds each.
QByteArray LongSound() {
    const QString sep = QString(QChar(kRecordSeparator));
    QString text = QStringLiteral("Lent¤Moi¤¤¤¤4¤150¤") + sep + kDefaultSignatureRecord + sep;
    for (int i = 2; i < kRecordCount; ++i) {
        text += (i < 61 ? QStringLiteral("0¤9¤4¤1¤0¤Vrai¤Faux¤Faux¤¤0¤0¤¤Faux¤") : QString()) + sep;
    }
    return WriteRichText(text);
}

// Whether the process `pid` holds a file open inside `folder`: the rendering has begun there.
bool WritesInto(qint64 pid, const QString& folder) {
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget().startsWith(folder + QLatin1Char('/'))) {
            return true;
        }
    }
    return false;
}

TEST(KilledSoundTest, AKilledRenderLeavesThePreviousSoundAndNothingElse) {
    QTemporaryDir input;
    QTemporaryDir dir;
    const QString score = input.filePath(QStringLiteral("heure.bsl"));
    ASSERT_TRUE(WriteOutput(score, LongSound()));
    const QString output = dir.filePath(QStringLiteral("out.wav"));
    ASSERT_TRUE(WriteOutput(output, kPrevious));
    QProcess process;
    process.start(kConverterProgram, {score, output});
    ASSERT_TRUE(process.waitForStarted());
    const QDeadlineTimer deadline(30000);
    while (!WritesInto(process.processId(), dir.path()) && process.state() == QProcess::Running &&
           !deadline.hasExpired()) {
        QThread::msleep(5);
    }
    // Well inside the seconds nearly a gigabyte of sound takes to render.
    QThread::msleep(200);
    ASSERT_EQ(process.state(), QProcess::Running) << "the rendering ended before it could be killed";
    ::kill(pid_t(process.processId()), SIGKILL);
    process.waitForFinished();
    EXPECT_EQ(ReadOutput(output), kPrevious);
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("out.wav")});
}

} // namespace
