// The lists of the quick-open pane: the drives in their order, the drive of a folder, the folder tree with
// the subfolders, the score files of a folder and the path of a listed file.
#include "files/quick_open.h"
#include "support/case_name.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct DriveCase {
    std::string name;
    QString home;
    QStringList mounted;
    QStringList drives;
};

class DriveListTest : public ::testing::TestWithParam<DriveCase> {};

TEST_P(DriveListTest, RootAndHomeComeFirstEachOnce) {
    EXPECT_EQ(DriveList(GetParam().home, GetParam().mounted), GetParam().drives);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DriveListTest,
    ::testing::Values(DriveCase{"OnlyTheRoot", "/home/u", {"/"}, {"/", "/home/u"}},
                      DriveCase{"OtherVolumesFollow",
                                "/home/u",
                                {"/", "/boot", "/media/u/CLE"},
                                {"/", "/home/u", "/boot", "/media/u/CLE"}},
                      DriveCase{"AHomeVolumeIsListedOnce", "/home/u", {"/home/u", "/"}, {"/", "/home/u"}},
                      DriveCase{"AHomeAtTheRootIsTheRoot", "/", {"/", "/mnt"}, {"/", "/mnt"}},
                      DriveCase{"NoHome", "", {"/srv"}, {"/", "/srv"}}),
    [](const ::testing::TestParamInfo<DriveCase>& info) { return info.param.name; });

TEST(QuickOpenLists, TheDrivesOfThisMachineStartWithTheRootAndTheHomeFolder) {
    QStringList drives = ReachableDrives();
    ASSERT_GE(drives.size(), 2);
    EXPECT_EQ(drives[0], QStringLiteral("/"));
    EXPECT_EQ(drives[1], QDir::homePath());
    EXPECT_EQ(drives.removeDuplicates(), 0);
    for (const QString& drive : drives)
        EXPECT_TRUE(QFileInfo(drive).isDir()) << drive.toStdString();
}

TEST(QuickOpenLists, TheDriveOfAFolderIsTheLongestDriveHoldingIt) {
    const QStringList drives{"/", "/home/u", "/home/u2"};
    EXPECT_EQ(DriveOf("/home/u/partitions", drives), QStringLiteral("/home/u"));
    EXPECT_EQ(DriveOf("/home/u", drives), QStringLiteral("/home/u"));
    EXPECT_EQ(DriveOf("/home/u2b/x", drives), QStringLiteral("/"));
    EXPECT_EQ(DriveOf("/etc", drives), QStringLiteral("/"));
    EXPECT_EQ(DriveOf("/etc", {"/home/u"}), QString());
}

class FolderTree : public ::testing::Test {
protected:
    FolderTree() {
        QDir(dir.path()).mkpath(QStringLiteral("partitions/Blues"));
        QDir(dir.path()).mkpath(QStringLiteral("partitions/anciennes"));
        QDir(dir.path()).mkpath(QStringLiteral("partitions/.cache"));
        for (const char* name : {"b.bsl", "A.BSL", "c.Bsl", "notes.txt", "bsl", ".cachée.bsl"}) {
            QFile file(Path(QString::fromUtf8(name)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // A folder named like a score is no file.
        QDir(dir.path()).mkpath(QStringLiteral("partitions/dossier.bsl"));
    }
    QString Path(const QString& name) const { return dir.path() + QStringLiteral("/partitions/") + name; }

    QTemporaryDir dir;
};

TEST_F(FolderTree, TheFolderListShowsTheWayDownThenTheSubfolders) {
    const QString folder = dir.path() + QStringLiteral("/partitions");
    const QList<FolderEntry> entries = FolderEntries(folder + QStringLiteral("/"));
    const QStringList parts = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    ASSERT_EQ(entries.size(), parts.size() + 1 + 3);
    EXPECT_EQ(entries[0], (FolderEntry{"/", "/", 0, true}));
    EXPECT_EQ(entries[parts.size()],
              (FolderEntry{folder, "partitions", static_cast<int>(parts.size()), true}));
    const int depth = static_cast<int>(parts.size()) + 1;
    EXPECT_EQ(entries[parts.size() + 1], (FolderEntry{folder + "/anciennes", "anciennes", depth, false}));
    EXPECT_EQ(entries[parts.size() + 2], (FolderEntry{folder + "/Blues", "Blues", depth, false}));
    EXPECT_EQ(entries[parts.size() + 3], (FolderEntry{folder + "/dossier.bsl", "dossier.bsl", depth, false}));
}

TEST_F(FolderTree, TheRootListsItsFoldersUnderItself) {
    const QList<FolderEntry> entries = FolderEntries(QStringLiteral("/"));
    ASSERT_GE(entries.size(), 2);
    EXPECT_EQ(entries[0], (FolderEntry{"/", "/", 0, true}));
    EXPECT_EQ(entries[1].depth, 1);
    EXPECT_FALSE(entries[1].open);
    EXPECT_EQ(entries[1].path, QLatin1Char('/') + entries[1].caption);
}

TEST_F(FolderTree, TheFileListShowsOnlyScoreFiles) {
    EXPECT_EQ(ScoreFilesIn(dir.path() + QStringLiteral("/partitions")),
              QStringList({"A.BSL", "b.bsl", "c.Bsl"}));
    EXPECT_TRUE(ScoreFilesIn(dir.path() + QStringLiteral("/disparu")).isEmpty());
}

TEST_F(FolderTree, AFolderThatCannotBeReadGivesTheFallback) {
    const QString folder = dir.path() + QStringLiteral("/partitions");
    EXPECT_EQ(ReadableFolderOr(folder + QStringLiteral("/Blues/../Blues/"), "/repli"), folder + "/Blues");
    EXPECT_EQ(ReadableFolderOr(folder + QStringLiteral("/disparu"), "/repli"), QStringLiteral("/repli"));
    EXPECT_EQ(ReadableFolderOr(Path("b.bsl"), "/repli"), QStringLiteral("/repli"));
    EXPECT_EQ(ReadableFolderOr(QString(), "/repli"), QStringLiteral("/repli"));
}

TEST(QuickOpenLists, AListedFileIsItsFolderAndItsNameWithOneSlash) {
    EXPECT_EQ(PathInFolder("/home/u", "Blues.bsl"), QStringLiteral("/home/u/Blues.bsl"));
    EXPECT_EQ(PathInFolder("/", "Blues.bsl"), QStringLiteral("/Blues.bsl"));
}

} // namespace
