// Writes that really fail, on a disk that takes no more bytes: the previous file stays byte for byte and
// the failure names the system's cause. Two real failures: a child whose files cannot grow (EFBIG) and
// a tmpfs filled to the last byte (ENOSPC, root only).
#include "app/files_scope_of.h"
#include "files/score_file.h"
#include "files/settings_file.h"
#include "platform/atomic_file.h"
#include "support/failing_disk.h"
#include "support/test_app.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kFileTooLarge = QStringLiteral("File too large");
const QString kNoSpace = QStringLiteral("No space left on device");

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Small contents are the ones a buffered writer keeps until its final flush.
struct SizeCase {
    const char* name;
    qsizetype bytes;
};

class RealWriteFailureTest : public testing::TestWithParam<SizeCase> {
protected:
    const QByteArray previous = QByteArray("previous content \xa4\xa7", 19);
    QByteArray Next() const { return QByteArray(GetParam().bytes, 'n'); }
};

TEST_P(RealWriteFailureTest, AChildWhoseFilesCannotGrowKeepsThePreviousFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.bsl"));
    Write(path, previous);
    const QByteArray next = Next();
    const ChildOutcome child = RunWhereFilesCannotGrow([&] {
        const ReplaceResult result = ReplaceFile(DefaultFileWriter(), path, next);
        return (result.ok ? QStringLiteral("ok") : result.error).toUtf8();
    });
    ASSERT_TRUE(child.exited);
    EXPECT_EQ(QString::fromUtf8(child.report), kFileTooLarge);
    EXPECT_EQ(Read(path), previous);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("f.bsl")});
}

TEST_P(RealWriteFailureTest, AFullFileSystemKeepsThePreviousFile) {
    FullFileSystem disk;
    if (!disk.Mounted()) {
        GTEST_SKIP() << "mounting a tmpfs needs root";
    }
    const QString path = disk.Path(QStringLiteral("f.bsl"));
    Write(path, previous);
    ASSERT_TRUE(disk.Fill());
    const ReplaceResult result = ReplaceFile(DefaultFileWriter(), path, Next());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, kNoSpace);
    EXPECT_EQ(Read(path), previous);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RealWriteFailureTest,
                         testing::Values(SizeCase{"OneByte", 1}, SizeCase{"Small", 500},
                                         SizeCase{"UnderSixteenKilobytes", 16000}, SizeCase{"Large", 300000}),
                         [](const testing::TestParamInfo<SizeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(RealWriteFailureOfFilesTest, ASettingChangeKeepsParamRtfAndJournalsTheCause) {
    TestApp t;
    const QByteArray before = Read(t.SettingsPath());
    const ChildOutcome child = RunWhereFilesCannotGrow([&] {
        t.settings.ChangeParamètre(LastModel, QStringLiteral("changed"));
        return t.app.errors.Journal().toUtf8();
    });
    ASSERT_TRUE(child.exited);
    EXPECT_EQ(QString::fromUtf8(child.report), QStringLiteral("* Brisalto - ") + kFileTooLarge + "\r\n");
    EXPECT_EQ(Read(t.SettingsPath()), before);
}

TEST(RealWriteFailureOfFilesTest, ASettingChangeOnAFullDiskKeepsParamRtf) {
    FullFileSystem disk;
    if (!disk.Mounted()) {
        GTEST_SKIP() << "mounting a tmpfs needs root";
    }
    TestApp t;
    const QString path = disk.Path(QStringLiteral("Param.rtf"));
    ASSERT_TRUE(QFile::copy(t.SettingsPath(), path));
    const QByteArray before = Read(path);
    ASSERT_TRUE(disk.Fill());
    SettingsFile settings(path, t.app.errors, [] {});
    settings.ChangeParamètre(LastModel, QStringLiteral("changed"));
    EXPECT_EQ(t.app.errors.Journal(), QStringLiteral("* Brisalto - ") + kNoSpace + "\r\n");
    EXPECT_EQ(Read(path), before);
    ASSERT_EQ(t.prompts.Texts().size(), 1u);
    EXPECT_TRUE(t.prompts.Texts()[0].startsWith(QStringLiteral("Impossible d'écrire dans le fichier ")));
}

TEST(RealWriteFailureOfFilesTest, AScoreSaveKeepsTheScoreAndStaysModified) {
    TestApp t;
    const QString path = t.Path(QStringLiteral("s.bsl"));
    SaveScore(FilesScopeOf(t.app), path, false);
    const QByteArray before = Read(path);
    t.app.score.Partition[2] = QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    t.app.core.Dirty = true;
    const ChildOutcome child = RunWhereFilesCannotGrow([&] {
        SaveScore(FilesScopeOf(t.app), path, false);
        return (t.app.errors.Journal() + (t.app.core.Dirty ? "dirty" : "clean")).toUtf8();
    });
    ASSERT_TRUE(child.exited);
    EXPECT_EQ(QString::fromUtf8(child.report), QStringLiteral("* Brisalto - ") + kFileTooLarge + "\r\ndirty");
    EXPECT_EQ(Read(path), before);
}

TEST(RealWriteFailureOfFilesTest, AScoreSaveOnAFullDiskKeepsTheScore) {
    FullFileSystem disk;
    if (!disk.Mounted()) {
        GTEST_SKIP() << "mounting a tmpfs needs root";
    }
    TestApp t;
    const QString path = disk.Path(QStringLiteral("s.bsl"));
    Write(path, QByteArray("{\\rtf1 old score}"));
    ASSERT_TRUE(disk.Fill());
    t.app.core.Dirty = true;
    SaveScore(FilesScopeOf(t.app), path, false);
    EXPECT_EQ(Read(path), QByteArray("{\\rtf1 old score}"));
    EXPECT_EQ(t.app.errors.Journal(), QStringLiteral("* Brisalto - ") + kNoSpace + "\r\n");
    EXPECT_TRUE(t.app.core.Dirty);
    EXPECT_NE(t.app.core.CurrentFile, path);
}

} // namespace
