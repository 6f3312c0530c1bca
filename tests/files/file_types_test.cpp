// The MIME package, the desktop entries and what the registration writes and runs.
#include "files/file_types.h"

#include "earlier_registration.h"
#include "support/fake_process_runner.h"
#include "support/memory_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

struct ExecCase {
    const char* name;
    QString path;
    QString exec; // as written in the entry
};

void PrintTo(const ExecCase& c, std::ostream* os) {
    *os << c.name;
}

class DesktopExecArgumentTest : public ::testing::TestWithParam<ExecCase> {};

TEST_P(DesktopExecArgumentTest, QuotesWhatTheDesktopWouldSplitOrInterpret) {
    EXPECT_EQ(DesktopExecArgument(GetParam().path), GetParam().exec);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, DesktopExecArgumentTest,
    ::testing::Values(
        ExecCase{"Plain", QStringLiteral("/usr/lib/brisalto/Brisalto"),
                 QStringLiteral("/usr/lib/brisalto/Brisalto")},
        ExecCase{"Blank", QStringLiteral("/home/a b/Brisalto"), QStringLiteral("\"/home/a b/Brisalto\"")},
        ExecCase{"Accents", QStringLiteral("/home/zoé/Brisalto"), QStringLiteral("/home/zoé/Brisalto")},
        ExecCase{"Quote", QStringLiteral("/a\"b/Brisalto"), QStringLiteral("\"/a\\\\\"b/Brisalto\"")},
        ExecCase{"Dollar", QStringLiteral("/a$HOME/B"), QStringLiteral("\"/a\\\\$HOME/B\"")},
        ExecCase{"Backtick", QStringLiteral("/a`id`/B"), QStringLiteral("\"/a\\\\`id\\\\`/B\"")},
        ExecCase{"Backslash", QStringLiteral("/a\\b/B"), QStringLiteral("\"/a\\\\\\\\b/B\"")},
        ExecCase{"Percent", QStringLiteral("/a%f/B"), QStringLiteral("/a%%f/B")},
        ExecCase{"Semicolon", QStringLiteral("/a;rm/B"), QStringLiteral("\"/a;rm/B\"")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MimePackage, NamesTheTwoScoreTypesWithTheirGlobsAndIcons) {
    const QString xml = MimePackageXml();
    EXPECT_TRUE(xml.contains(QStringLiteral("<mime-type type=\"application/x-brisalto-score\">\n"
                                            "    <comment>Fichier Brisalto 2</comment>\n"
                                            "    <sub-class-of type=\"application/rtf\"/>\n"
                                            "    <icon name=\"brisalto\"/>\n"
                                            "    <glob pattern=\"*.bsl\"/>\n")))
        << qPrintable(xml);
    EXPECT_TRUE(xml.contains(QStringLiteral("<comment>Fichier Brisalto 1</comment>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<glob pattern=\"*.hrm\"/>")));
    // No type for tuning files: a "*.md" glob would take every Markdown file.
    EXPECT_FALSE(xml.contains(QStringLiteral("*.md"))) << qPrintable(xml);
    EXPECT_FALSE(xml.contains(QStringLiteral("tuning")));
    EXPECT_EQ(xml.count(QStringLiteral("<mime-type ")), 2);
}

TEST(DesktopEntries, EachProgramHasItsEntryAndOnlyTheEditorOpensTypes) {
    const QString editor = DesktopEntry(QStringLiteral("Brisalto"), QStringLiteral("/opt/b b/Brisalto"));
    EXPECT_TRUE(editor.contains(QStringLiteral("\nExec=\"/opt/b b/Brisalto\" %f\n"))) << qPrintable(editor);
    EXPECT_TRUE(editor.contains(
        QStringLiteral("\nMimeType=application/x-brisalto-score;application/x-brisalto-v1-score;\n")));
    EXPECT_TRUE(editor.contains(QStringLiteral("\nComment=Tablature d'harmonica pour Brisalto\n")));
    EXPECT_TRUE(editor.contains(QStringLiteral("\nIcon=brisalto\n")));
    const QString forge = DesktopEntry(QStringLiteral("Brisforge"), QStringLiteral("/opt/Brisforge"));
    EXPECT_TRUE(forge.contains(QStringLiteral("\nExec=/opt/Brisforge %f\n")));
    EXPECT_FALSE(forge.contains(QStringLiteral("MimeType="))) << qPrintable(forge);
    EXPECT_TRUE(forge.contains(QStringLiteral("\nComment=Modèles d'harmonica pour Brisalto\n")));
    EXPECT_TRUE(forge.contains(QStringLiteral("\nIcon=brismod\n")));
    const QString probe = DesktopEntry(QStringLiteral("Brisprobe"), QStringLiteral("/opt/Brisprobe"));
    EXPECT_TRUE(probe.contains(QStringLiteral("\nName=Brisprobe\n")));
    EXPECT_TRUE(probe.contains(QStringLiteral("\nExec=/opt/Brisprobe\n"))) << qPrintable(probe);
    EXPECT_FALSE(probe.contains(QStringLiteral("MimeType=")));
}

class RegisterFileTypesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        const QString icon = programs + QStringLiteral("/icons/hicolor/48x48/apps/brisalto.png");
        QDir().mkpath(QFileInfo(icon).absolutePath());
        QFile file(icon);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("png");
    }
    void Register(FakeProcessRunner& runner) {
        FileTypesScope scope{settings, runner, programs, dataHome, systemDataDirs};
        RegisterFileTypes(scope);
    }
    void RemoveEarlier(FakeProcessRunner& runner) {
        FileTypesScope scope{settings, runner, programs, dataHome, systemDataDirs};
        RemoveEarlierTuningType(scope);
    }
    // An installed copy's package in one of the system's data folders.
    void InstallSystemPackage() {
        const QString path = systemDataDirs[1] + QStringLiteral("/mime/packages/brisalto.xml");
        QDir().mkpath(QFileInfo(path).absolutePath());
        Write(path, MimePackageXml());
    }
    static void Write(const QString& path, const QString& text) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    QString Package() const { return dataHome + QStringLiteral("/mime/packages/brisalto.xml"); }
    QString ForgeEntry() const { return dataHome + QStringLiteral("/applications/brisforge.desktop"); }
    QTemporaryDir root;
    QString programs = root.filePath(QStringLiteral("lib/brisalto"));
    QString dataHome = root.filePath(QStringLiteral("share"));
    QStringList systemDataDirs{root.filePath(QStringLiteral("usr/local/share")),
                               root.filePath(QStringLiteral("usr/share"))};
    MemorySettings settings;
};

TEST_F(RegisterFileTypesTest, WritesThePackageTheEntriesAndTheIconsThenMarksSetting35) {
    FakeProcessRunner runner;
    Register(runner);
    EXPECT_EQ(Read(dataHome + QStringLiteral("/mime/packages/brisalto.xml")), MimePackageXml());
    EXPECT_EQ(Read(dataHome + QStringLiteral("/applications/brisalto.desktop")),
              DesktopEntry(QStringLiteral("Brisalto"), programs + QStringLiteral("/Brisalto")));
    EXPECT_EQ(Read(dataHome + QStringLiteral("/applications/brisforge.desktop")),
              DesktopEntry(QStringLiteral("Brisforge"), programs + QStringLiteral("/Brisforge")));
    EXPECT_EQ(Read(dataHome + QStringLiteral("/applications/brisprobe.desktop")),
              DesktopEntry(QStringLiteral("Brisprobe"), programs + QStringLiteral("/Brisprobe")));
    EXPECT_EQ(Read(dataHome + QStringLiteral("/icons/hicolor/48x48/apps/brisalto.png")),
              QStringLiteral("png"));
    EXPECT_EQ(settings.Value(FileTypesRegistered), QStringLiteral("OK"));
    EXPECT_EQ(settings.Changes(), std::vector<int>{FileTypesRegistered});
    // Neither tool is installed: nothing runs.
    EXPECT_TRUE(runner.calls.empty());
}

TEST_F(RegisterFileTypesTest, RefreshesTheDatabasesWithTheFoldersAsArguments) {
    FakeProcessRunner runner(
        {QStringLiteral("update-mime-database"), QStringLiteral("update-desktop-database")});
    Register(runner);
    ASSERT_EQ(runner.calls.size(), 2u);
    EXPECT_EQ(runner.calls[0].program, QStringLiteral("/usr/bin/update-mime-database"));
    EXPECT_EQ(runner.calls[0].arguments, QStringList{dataHome + QStringLiteral("/mime")});
    EXPECT_EQ(runner.calls[1].program, QStringLiteral("/usr/bin/update-desktop-database"));
    EXPECT_EQ(runner.calls[1].arguments, QStringList{dataHome + QStringLiteral("/applications")});
}

TEST_F(RegisterFileTypesTest, AnUnwritableDataFolderStillMarksTheRegistrationDone) {
    // A file where the data folder should be: nothing can be written below it.
    QFile blocker(dataHome);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    FakeProcessRunner runner;
    Register(runner);
    EXPECT_EQ(settings.Value(FileTypesRegistered), QStringLiteral("OK"));
}

TEST_F(RegisterFileTypesTest, AnInstalledCopysSystemEntriesLeaveTheUsersFolderAlone) {
    InstallSystemPackage();
    FakeProcessRunner runner(
        {QStringLiteral("update-mime-database"), QStringLiteral("update-desktop-database")});
    Register(runner);
    EXPECT_FALSE(QFileInfo::exists(dataHome));
    EXPECT_TRUE(runner.calls.empty());
    EXPECT_EQ(settings.Value(FileTypesRegistered), QStringLiteral("OK"));
}

TEST_F(RegisterFileTypesTest, AnEarlierTuningTypeIsWrittenAgainWithoutIt) {
    Write(Package(), kEarlierPackage);
    Write(ForgeEntry(), EarlierForgeEntry(QStringLiteral("/old/Brisforge")));
    FakeProcessRunner runner({QStringLiteral("update-mime-database")});
    RemoveEarlier(runner);
    EXPECT_EQ(Read(Package()), MimePackageXml());
    EXPECT_EQ(Read(ForgeEntry()),
              DesktopEntry(QStringLiteral("Brisforge"), programs + QStringLiteral("/Brisforge")));
    ASSERT_EQ(runner.calls.size(), 1u);
    EXPECT_EQ(runner.calls[0].arguments, QStringList{dataHome + QStringLiteral("/mime")});
    EXPECT_TRUE(settings.Changes().empty());
}

TEST_F(RegisterFileTypesTest, AnEarlierTuningTypeGoesWhereTheSystemsEntriesStandIn) {
    InstallSystemPackage();
    Write(Package(), kEarlierPackage);
    Write(ForgeEntry(), EarlierForgeEntry(QStringLiteral("/old/Brisforge")));
    FakeProcessRunner runner;
    RemoveEarlier(runner);
    EXPECT_FALSE(QFileInfo::exists(Package()));
    EXPECT_FALSE(QFileInfo::exists(ForgeEntry()));
}

// What is not this program's, or holds no tuning type, stays byte for byte.
struct ForeignCase {
    const char* name;
    QString package;
};

class LeftAloneTest : public RegisterFileTypesTest, public ::testing::WithParamInterface<ForeignCase> {};

TEST_P(LeftAloneTest, IsNotTouched) {
    Write(Package(), GetParam().package);
    Write(ForgeEntry(), QStringLiteral("[Desktop Entry]\nName=Brisforge\nMimeType=text/x-mine;\n"));
    FakeProcessRunner runner({QStringLiteral("update-mime-database")});
    RemoveEarlier(runner);
    EXPECT_EQ(Read(Package()), GetParam().package);
    EXPECT_EQ(Read(ForgeEntry()), QStringLiteral("[Desktop Entry]\nName=Brisforge\nMimeType=text/x-mine;\n"));
    EXPECT_TRUE(runner.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Packages, LeftAloneTest,
    ::testing::Values(ForeignCase{"Current", MimePackageXml()},
                      ForeignCase{"AnotherProgramsTypeBeside",
                                  QString(kEarlierPackage)
                                      .replace(QStringLiteral("application/x-brisalto-v1-score"),
                                               QStringLiteral("text/x-other"))},
                      ForeignCase{"NotAPackage", QStringLiteral("application/x-brisalto-tuning")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
