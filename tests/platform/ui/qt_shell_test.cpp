// The Qt shell starts real programs and refuses what is not one.
#include "platform/qt/qt_shell.h"
#include "support/shell_script.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

TEST(QtShell, StartsAProgramAndRefusesMissingOrPlainFiles) {
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("started"));
    // A name with a blank and a quote: it reaches no shell, so it is just a name.
    const QString program = dir.filePath(QStringLiteral("my \"tool\""));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    script.close();
    QtShell shell;
    EXPECT_FALSE(shell.StartProgram(program)) << "not executable yet";
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    EXPECT_TRUE(shell.StartProgram(program));
    for (int i = 0; i < 100 && !QFile::exists(marker); ++i)
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_FALSE(shell.StartProgram(dir.filePath(QStringLiteral("missing"))));
}

// The opener as xdg-open behaves: it ends 0 once a handler has the request, with an error status when no
// program can take it, or runs the handler itself and ends with it.
struct OpenerCase {
    const char* name;
    const char* script; // the body of the fake opener; "$1" is the address
    OpenResult document;
    bool address;
};

class QtShellOpenerTest : public testing::TestWithParam<OpenerCase> {};

TEST_P(QtShellOpenerTest, TheOpenersStatusTellsWhetherAHandlerStarted) {
    QTemporaryDir dir;
    const QString opener = dir.filePath(QStringLiteral("opener"));
    const QString seen = dir.filePath(QStringLiteral("seen"));
    ASSERT_TRUE(
        WriteShellScript(opener, QStringLiteral("echo \"$1\" >> '%1'\n%2").arg(seen, GetParam().script)));
    const QString page = dir.filePath(QStringLiteral("Aide page.htm"));
    QFile(page).open(QIODevice::WriteOnly);
    QtShell shell(opener);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(shell.OpenDocument(page), GetParam().document);
    EXPECT_EQ(shell.OpenAddress(QStringLiteral("https://example.org/a%20b")), GetParam().address);
    EXPECT_LT(clock.elapsed(), 8000);
    EXPECT_EQ(shell.OpenDocument(dir.filePath(QStringLiteral("missing.htm"))), OpenResult::Missing);
    QFile lines(seen);
    ASSERT_TRUE(lines.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(lines.readAll()), QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded) +
                                                      QStringLiteral("\nhttps://example.org/a%20b\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Openers, QtShellOpenerTest,
    testing::Values(OpenerCase{"HandedOver", "exit 0", OpenResult::Opened, true},
                    OpenerCase{"NoProgram", "exit 3", OpenResult::NoHandler, false},
                    OpenerCase{"ActionFailed", "exit 4", OpenResult::NoHandler, false},
                    OpenerCase{"KilledBySignal", "kill -9 $$", OpenResult::NoHandler, false},
                    OpenerCase{"RunsTheHandlerItself", "sleep 5", OpenResult::Opened, true}),
    [](const testing::TestParamInfo<OpenerCase>& info) { return std::string(info.param.name); });

TEST(QtShell, AnOpenerThatIsNotInstalledOpensNothing) {
    QtShell shell(QStringLiteral("/nonexistent/xdg-open"));
    EXPECT_EQ(shell.OpenDocument(QStringLiteral(BRIS_SOURCE_DIR "/data/Aide/General.htm")),
              OpenResult::NoHandler);
    EXPECT_FALSE(shell.OpenAddress(QStringLiteral("https://example.org/")));
}

} // namespace
