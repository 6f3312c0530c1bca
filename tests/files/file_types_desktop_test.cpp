// The registration on a real freedesktop desktop: a fresh account's data folder, the real database tools,
// then the desktop's own answers under several desktops: xdg-mime (GLib's type detection, as GNOME and
// Xfce use it) and Qt 6's QMimeDatabase, asked by a program started with the account's environment.
#include "earlier_registration.h"
#include "files/file_types.h"

#include "platform/process_runner.h"
#include "support/build_folders.h"
#include "support/memory_settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kSystemDataDirs = QStringLiteral("/usr/local/share:/usr/share");

class DesktopRegistrationTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        for (const char* tool : {"xdg-mime", "gio", "update-mime-database", "update-desktop-database"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed (tools/install-deps.sh)";
        ASSERT_TRUE(home.isValid());
        QDir().mkpath(dataHome);
    }

    void Register() {
        SystemProcessRunner runner;
        const QString programs = BuiltProgramFolder();
        FileTypesScope scope{settings, runner, programs, dataHome, systemDataDirs};
        RegisterFileTypes(scope);
    }
    void RemoveEarlier() {
        SystemProcessRunner runner;
        const QString programs = BuiltProgramFolder();
        FileTypesScope scope{settings, runner, programs, dataHome, systemDataDirs};
        RemoveEarlierTuningType(scope);
    }

    QProcessEnvironment Environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_DIRS"),
                   (systemDataDirs + QStringList{kSystemDataDirs}).join(u':'));
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QString::fromLatin1(GetParam()));
        return env;
    }
    QString Run(const QString& program, const QStringList& arguments) const {
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.start(program, arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    // What xdg-mime answers for this account.
    QString XdgMime(const QStringList& arguments) const {
        return Run(QStringLiteral("xdg-mime"), QStringList{QStringLiteral("query")} + arguments);
    }
    QString XdgType(const QString& file) const { return XdgMime({QStringLiteral("filetype"), file}); }
    // What a Qt 6 program of this account takes the file for.
    QString QtType(const QString& file) const {
        return Run(TestProgramFolder() + QStringLiteral("/mime_type_driver"), {file});
    }

    QString WriteFile(const QString& name, const QByteArray& bytes) const {
        const QString path = home.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString Markdown() const {
        return WriteFile(QStringLiteral("LISEZMOI.md"), "# Titre\n\nDu *texte* en Markdown.\n");
    }
    QString Tuning() const {
        QFile delivered(QStringLiteral(BRIS_SOURCE_DIR "/data/Modèles/Richter.md"));
        EXPECT_TRUE(delivered.open(QIODevice::ReadOnly));
        return WriteFile(QStringLiteral("Richter.md"), delivered.readAll());
    }
    QString Score() const {
        return WriteFile(QStringLiteral("Ma partition.bsl"), "{\\rtf1\\ansi Nouveau titre\\'a4}");
    }

    QTemporaryDir home;
    QString dataHome = home.filePath(QStringLiteral(".local/share"));
    QStringList systemDataDirs;
    MemorySettings settings;
};

TEST_P(DesktopRegistrationTest, AScoreIsABrisaltoFileOpenedByBrisalto) {
    Register();
    const QString score = Score();
    EXPECT_EQ(QtType(score), QStringLiteral("application/x-brisalto-score"));
    EXPECT_EQ(XdgType(score), QStringLiteral("application/x-brisalto-score"));
    EXPECT_EQ(XdgMime({QStringLiteral("default"), QStringLiteral("application/x-brisalto-score")}),
              QStringLiteral("brisalto.desktop"));
    const QString old = WriteFile(QStringLiteral("ancienne.hrm"), "1\r\n2\r\n");
    EXPECT_EQ(QtType(old), QStringLiteral("application/x-brisalto-v1-score"));
    EXPECT_EQ(XdgType(old), QStringLiteral("application/x-brisalto-v1-score"));
}

// No type for tuning files: a Markdown file and a tuning file named ".md" are both Markdown, for Qt and GLib.
TEST_P(DesktopRegistrationTest, MarkdownAndRtfFilesKeepTheirTypes) {
    Register();
    for (const QString& file : {Markdown(), Tuning()}) {
        EXPECT_EQ(QtType(file), QStringLiteral("text/markdown")) << file.toStdString();
        EXPECT_EQ(XdgType(file), QStringLiteral("text/markdown")) << file.toStdString();
    }
    const QString rtf = WriteFile(QStringLiteral("lettre.rtf"), "{\\rtf1\\ansi Bonjour}");
    EXPECT_EQ(QtType(rtf), QStringLiteral("application/rtf"));
    EXPECT_EQ(XdgType(rtf), QStringLiteral("application/rtf"));
}

// An earlier version's package made every Markdown file a tuning file for Qt 6; the start-up takes it back.
TEST_P(DesktopRegistrationTest, AnEarlierTuningTypeIsTakenBack) {
    const QString package = dataHome + QStringLiteral("/mime/packages/brisalto.xml");
    QDir().mkpath(QFileInfo(package).absolutePath());
    QFile file(package);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kEarlierPackage.toUtf8());
    file.close();
    SystemProcessRunner().Run(QStringLiteral("update-mime-database"), {dataHome + QStringLiteral("/mime")});
    const QString markdown = Markdown();
    ASSERT_EQ(QtType(markdown), QStringLiteral("application/x-brisalto-tuning")) << "the fault taken back";
    RemoveEarlier();
    EXPECT_EQ(QtType(markdown), QStringLiteral("text/markdown"));
    EXPECT_EQ(XdgType(markdown), QStringLiteral("text/markdown"));
    EXPECT_EQ(QtType(Score()), QStringLiteral("application/x-brisalto-score"));
}

// An installed copy's system entries serve the account: nothing is written in its data folder, and the
// score type still comes from the system's package.
TEST_P(DesktopRegistrationTest, AnInstalledCopyWritesNothingForTheUser) {
    const QString system = home.filePath(QStringLiteral("usr/share"));
    const QString package = system + QStringLiteral("/mime/packages/brisalto.xml");
    QDir().mkpath(QFileInfo(package).absolutePath());
    QFile file(package);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(MimePackageXml().toUtf8());
    file.close();
    SystemProcessRunner().Run(QStringLiteral("update-mime-database"), {system + QStringLiteral("/mime")});
    systemDataDirs = {system};
    Register();
    EXPECT_TRUE(QDir(dataHome).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_EQ(QtType(Score()), QStringLiteral("application/x-brisalto-score"));
    EXPECT_EQ(XdgType(Score()), QStringLiteral("application/x-brisalto-score"));
    EXPECT_EQ(QtType(Markdown()), QStringLiteral("text/markdown"));
}

TEST_P(DesktopRegistrationTest, TheEntriesPassTheDesktopsValidator) {
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed";
    Register();
    for (const char* entry : {"brisalto.desktop", "brisforge.desktop", "brisprobe.desktop"}) {
        QProcess process;
        process.start(validator, {dataHome + QStringLiteral("/applications/") + QString::fromLatin1(entry)});
        process.waitForFinished(30000);
        EXPECT_EQ(process.exitCode(), 0) << entry << ": " << process.readAllStandardOutput().constData();
    }
}

// The desktops whose xdg-mime reads the shared MIME database (a KDE session asks KDE's own tools, which
// are not installed here); the empty name is a session that names no desktop.
INSTANTIATE_TEST_SUITE_P(Desktops, DesktopRegistrationTest,
                         ::testing::Values("GNOME", "XFCE", "LXDE", "MATE", ""),
                         [](const auto& info) { return std::string(*info.param ? info.param : "None"); });

} // namespace
