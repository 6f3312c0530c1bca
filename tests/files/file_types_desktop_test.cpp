// The registration on a real freedesktop desktop: a fresh account's data folder, the real database tools,
// then the desktop's own answers through xdg-mime (GLib's type detection, as GNOME and Xfce use it).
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

class DesktopRegistrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"xdg-mime", "gio", "update-mime-database", "update-desktop-database"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed (tools/install-deps.sh)";
        ASSERT_TRUE(home.isValid());
        QDir().mkpath(dataHome);
        SystemProcessRunner runner;
        const QString programs = BuiltProgramFolder();
        FileTypesScope scope{settings, runner, programs, dataHome};
        RegisterFileTypes(scope);
    }

    // What xdg-mime answers for this account.
    QString XdgMime(const QStringList& arguments) const {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral("xdg-mime"), QStringList{QStringLiteral("query")} + arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    QString WriteFile(const QString& name, const QByteArray& bytes) const {
        const QString path = home.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir home;
    QString dataHome = home.filePath(QStringLiteral(".local/share"));
    MemorySettings settings;
};

TEST_F(DesktopRegistrationTest, AScoreIsABrisaltoFileOpenedByBrisalto) {
    const QString score = WriteFile(QStringLiteral("Ma partition.bsl"), "{\\rtf1\\ansi Nouveau titre\\'a4}");
    EXPECT_EQ(XdgMime({QStringLiteral("filetype"), score}), QStringLiteral("application/x-brisalto-score"));
    EXPECT_EQ(XdgMime({QStringLiteral("default"), QStringLiteral("application/x-brisalto-score")}),
              QStringLiteral("brisalto.desktop"));
    const QString old = WriteFile(QStringLiteral("ancienne.hrm"), "1\r\n2\r\n");
    EXPECT_EQ(XdgMime({QStringLiteral("filetype"), old}), QStringLiteral("application/x-brisalto-v1-score"));
    EXPECT_EQ(XdgMime({QStringLiteral("default"), QStringLiteral("application/x-brisalto-v1-score")}),
              QStringLiteral("brisalto.desktop"));
}

TEST_F(DesktopRegistrationTest, ATuningFileIsOpenedByBrisforge) {
    QFile delivered(QStringLiteral(BRIS_SOURCE_DIR "/data/Modèles/Richter.md"));
    ASSERT_TRUE(delivered.open(QIODevice::ReadOnly));
    const QString tuning = WriteFile(QStringLiteral("Richter.md"), delivered.readAll());
    EXPECT_EQ(XdgMime({QStringLiteral("filetype"), tuning}), QStringLiteral("application/x-brisalto-tuning"));
    EXPECT_EQ(XdgMime({QStringLiteral("default"), QStringLiteral("application/x-brisalto-tuning")}),
              QStringLiteral("brisforge.desktop"));
}

TEST_F(DesktopRegistrationTest, MarkdownAndRtfFilesKeepTheirTypes) {
    const QString markdown = WriteFile(QStringLiteral("LISEZMOI.md"), "# Titre\n\nDu *texte* en Markdown.\n");
    EXPECT_EQ(XdgMime({QStringLiteral("filetype"), markdown}), QStringLiteral("text/markdown"));
    const QString rtf = WriteFile(QStringLiteral("lettre.rtf"), "{\\rtf1\\ansi Bonjour}");
    EXPECT_EQ(XdgMime({QStringLiteral("filetype"), rtf}), QStringLiteral("application/rtf"));
}

TEST_F(DesktopRegistrationTest, TheEntriesPassTheDesktopsValidator) {
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed";
    for (const char* entry : {"brisalto.desktop", "brisforge.desktop"}) {
        QProcess process;
        process.start(validator, {dataHome + QStringLiteral("/applications/") + QString::fromLatin1(entry)});
        process.waitForFinished(30000);
        EXPECT_EQ(process.exitCode(), 0) << entry << ": " << process.readAllStandardOutput().constData();
    }
}

} // namespace
