// The Qt shell starts real programs and refuses what is not one.
#include "platform/qt/qt_shell.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>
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

} // namespace
