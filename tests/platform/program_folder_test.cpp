// The program folder of a portable copy and of an installed one, and the filling of the user's folder.
#include "platform/program_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A delivered program folder: the settings, a model, a picture and a help page.
class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        Write(Installed("Param.rtf"), "delivered settings");
        Write(Installed("Modèles/Richter.md"), "tuning");
        Write(Installed("Pictures/bNormale.bmp"), "picture");
        Write(Installed("Aide/General.htm"), "help");
        Write(Installed("Brisalto"), "program");
    }
    QString Installed(const char* name) const {
        return root.filePath(QStringLiteral("lib/brisalto/")) + QString::fromUtf8(name);
    }
    QString User(const char* name) const {
        return root.filePath(QStringLiteral("home/brisalto/")) + QString::fromUtf8(name);
    }
    ProgramFolderPlaces Places() const {
        return {root.filePath(QStringLiteral("lib/brisalto")),
                root.filePath(QStringLiteral("home/brisalto"))};
    }
    void MarkInstalled() { Write(Installed(".installation"), "installed"); }

    QTemporaryDir root;
};

TEST_F(ProgramFolderTest, APortableCopyUsesItsOwnFolderAndCreatesNoUserFolder) {
    EXPECT_EQ(ResolveProgramFolder(Places()), Places().executableFolder);
    EXPECT_FALSE(QFileInfo::exists(Places().userFolder));
}

TEST_F(ProgramFolderTest, AnInstalledCopyFillsTheUserFolderFromTheDeliveredData) {
    MarkInstalled();
    EXPECT_EQ(ResolveProgramFolder(Places()), Places().userFolder);
    EXPECT_EQ(Read(User("Param.rtf")), "delivered settings");
    EXPECT_EQ(Read(User("Modèles/Richter.md")), "tuning");
    EXPECT_EQ(Read(User("Pictures/bNormale.bmp")), "picture");
    EXPECT_EQ(Read(User("Aide/General.htm")), "help");
    // The programs stay where they are installed.
    EXPECT_FALSE(QFileInfo::exists(User("Brisalto")));
    EXPECT_FALSE(QFileInfo::exists(User(".installation")));
}

TEST_F(ProgramFolderTest, TheUsersSettingsAndModelsAreNeverOverwritten) {
    MarkInstalled();
    Write(User("Param.rtf"), "the user's settings");
    Write(User("Modèles/Richter.md"), "the user's tuning");
    Write(User("Modèles/Mine.hm2"), "the user's model");
    ResolveProgramFolder(Places());
    EXPECT_EQ(Read(User("Param.rtf")), "the user's settings");
    EXPECT_EQ(Read(User("Modèles/Richter.md")), "the user's tuning");
    EXPECT_EQ(Read(User("Modèles/Mine.hm2")), "the user's model");
    // What was missing still arrives.
    EXPECT_EQ(Read(User("Aide/General.htm")), "help");
}

TEST_F(ProgramFolderTest, ADeliveredFileAddedLaterReachesTheUserFolderAtTheNextStart) {
    MarkInstalled();
    ResolveProgramFolder(Places());
    Write(Installed("Aide/Edition.htm"), "new help");
    ResolveProgramFolder(Places());
    EXPECT_EQ(Read(User("Aide/Edition.htm")), "new help");
}

TEST_F(ProgramFolderTest, AReadOnlyFolderWithoutTheMarkerIsNotUsedEither) {
    if (geteuid() == 0)
        GTEST_SKIP() << "every file is writable for root";
    QFile::setPermissions(Installed("Param.rtf"), QFileDevice::ReadOwner);
    EXPECT_EQ(ResolveProgramFolder(Places()), Places().userFolder);
    // The copy is the user's to change, whatever the permissions of the original.
    EXPECT_TRUE(QFileInfo(User("Param.rtf")).isWritable());
}

TEST_F(ProgramFolderTest, AFolderWithoutSettingsIsNoPortableCopy) {
    QFile::remove(Installed("Param.rtf"));
    EXPECT_EQ(ResolveProgramFolder(Places()), Places().userFolder);
    EXPECT_EQ(Read(User("Modèles/Richter.md")), "tuning");
}

TEST(UserProgramFolder, FollowsXdgDataHome) {
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/tmp/some-data-home");
    EXPECT_EQ(UserProgramFolder(), QStringLiteral("/tmp/some-data-home/brisalto"));
    qputenv("XDG_DATA_HOME", saved);
}

} // namespace
