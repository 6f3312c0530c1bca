// Whole-file replacement: the new content appears at once, and a failed or interrupted write changes nothing.
#include "platform/atomic_file.h"
#include "support/faulty_file_writer.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class AtomicFileTest : public testing::Test {
protected:
    QString Path() const { return dir.path() + QStringLiteral("/f.bsl"); }
    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
    QTemporaryDir dir;
    const QByteArray previous = QByteArray("previous content \xa4\xa7", 19);
    const QByteArray next = QByteArray(100000, 'n');
};

TEST_F(AtomicFileTest, ReplacesTheWholeFile) {
    Write(Path(), previous + previous + previous);
    const ReplaceResult result = ReplaceFile(DefaultFileWriter(), Path(), next);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(Read(Path()), next);
    EXPECT_EQ(Files(), QStringList{QStringLiteral("f.bsl")});
}

TEST_F(AtomicFileTest, CreatesAMissingFile) {
    EXPECT_TRUE(ReplaceFile(DefaultFileWriter(), Path(), next).ok);
    EXPECT_EQ(Read(Path()), next);
}

TEST_F(AtomicFileTest, MissingFolderFailsWithAReason) {
    const ReplaceResult result =
        ReplaceFile(DefaultFileWriter(), dir.path() + QStringLiteral("/no/f.bsl"), next);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
}

struct FaultCase {
    const char* name;
    FaultyFileWriter::Fault fault;
    qint64 bytes;
};

class AtomicFaultTest : public AtomicFileTest, public testing::WithParamInterface<FaultCase> {};

TEST_P(AtomicFaultTest, PreviousFileStaysByteForByte) {
    Write(Path(), previous);
    FaultyFileWriter writer(GetParam().fault, GetParam().bytes);
    const ReplaceResult result = ReplaceFile(writer, Path(), next);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(Read(Path()), previous);
    EXPECT_EQ(Files(), QStringList{QStringLiteral("f.bsl")});
}

INSTANTIATE_TEST_SUITE_P(Faults, AtomicFaultTest,
                         testing::Values(FaultCase{"AtBegin", FaultyFileWriter::Fault::AtBegin, 0},
                                         FaultCase{"FirstByte", FaultyFileWriter::Fault::AfterBytes, 0},
                                         FaultCase{"MidWay", FaultyFileWriter::Fault::AfterBytes, 50000},
                                         FaultCase{"LastByte", FaultyFileWriter::Fault::AfterBytes, 99999},
                                         FaultCase{"AtCommit", FaultyFileWriter::Fault::AtCommit, 0}),
                         [](const testing::TestParamInfo<FaultCase>& info) {
                             return std::string(info.param.name);
                         });

// The system refusing one of the two steps of a commit, as a failing disk does: the real writer must say so
// and leave the previous file.
int FailingSync(int) {
    errno = EIO;
    return -1;
}
bool FailingRename(QSaveFile& file, QString& error) {
    file.cancelWriting();
    error = QStringLiteral("Device or resource busy");
    return false;
}

struct StepCase {
    const char* name;
    CommitSteps steps;
    const char* error;
};

class AtomicStepTest : public AtomicFileTest, public testing::WithParamInterface<StepCase> {};

TEST_P(AtomicStepTest, ACommitStepThatFailsReportsItAndKeepsThePreviousFile) {
    Write(Path(), previous);
    SaveFileWriter writer(GetParam().steps);
    QString error;
    std::unique_ptr<FileReplacement> replacement = writer.Begin(Path(), error);
    ASSERT_NE(replacement, nullptr) << error.toStdString();
    ASSERT_TRUE(replacement->Write(next.constData(), next.size()));
    EXPECT_FALSE(replacement->Commit());
    EXPECT_EQ(replacement->ErrorString(), QString::fromLatin1(GetParam().error));
    replacement.reset();
    EXPECT_EQ(Read(Path()), previous);
    EXPECT_EQ(Files(), QStringList{QStringLiteral("f.bsl")});
    EXPECT_FALSE(ReplaceFile(writer, Path(), next).ok);
    EXPECT_EQ(Read(Path()), previous);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AtomicStepTest,
    testing::Values(StepCase{"Sync", CommitSteps{FailingSync, nullptr}, "Input/output error"},
                    StepCase{"Rename", CommitSteps{nullptr, FailingRename}, "Device or resource busy"}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST_F(AtomicFileTest, InterruptedWriteLeavesThePreviousFileInPlace) {
    // A program killed here has written half the content and renamed nothing.
    Write(Path(), previous);
    QString error;
    std::unique_ptr<FileReplacement> replacement = DefaultFileWriter().Begin(Path(), error);
    ASSERT_NE(replacement, nullptr);
    ASSERT_TRUE(replacement->Write(next.constData(), next.size() / 2));
    EXPECT_EQ(Read(Path()), previous);
    ASSERT_TRUE(replacement->Write(next.constData() + next.size() / 2, next.size() - next.size() / 2));
    EXPECT_EQ(Read(Path()), previous);
    ASSERT_TRUE(replacement->Commit());
    EXPECT_EQ(Read(Path()), next);
}

TEST_F(AtomicFileTest, ACopyReplacesTheFileWithTheSourceWhole) {
    Write(Path(), previous);
    const QString source = dir.path() + QStringLiteral("/source.wav");
    QByteArray big;
    for (int i = 0; i < 3 * 1024 * 1024 + 17; ++i) {
        big.append(char(i * 31));
    }
    Write(source, big);
    EXPECT_TRUE(ReplaceFileWithCopy(DefaultFileWriter(), Path(), source).ok);
    EXPECT_EQ(Read(Path()), big);
}

TEST_F(AtomicFileTest, AFailedCopyKeepsThePreviousFile) {
    Write(Path(), previous);
    const QString source = dir.path() + QStringLiteral("/source.wav");
    Write(source, next);
    FaultyFileWriter writer(FaultyFileWriter::Fault::AfterBytes, 1000);
    const ReplaceResult result = ReplaceFileWithCopy(writer, Path(), source);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_EQ(Read(Path()), previous);
    const ReplaceResult missing =
        ReplaceFileWithCopy(DefaultFileWriter(), Path(), dir.path() + QStringLiteral("/absent.wav"));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(Read(Path()), previous);
}

} // namespace
