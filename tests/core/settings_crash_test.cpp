// The settings file is never left torn: a program killed at any moment of its settings changes
// leaves a Param.rtf that still reads as its 49 values.
#include "support/build_folders.h"
#include "support/test_app.h"

#include <QDeadlineTimer>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// The number of the last change the driver made to setting 17; 0 before its first change.
long ChangeNumber(const QString& setting17) {
    return setting17.section(QLatin1Char(' '), 0, 0).toLong();
}

TEST(SettingsCrashTest, AKilledWriterLeavesTheFortyNineValues) {
    TestApp t;
    std::vector<QString> original;
    for (int index = 0; index < kSettingCount; ++index)
        original.push_back(t.settings.ExtractParamètre(index).ToText());

    std::mt19937 random(20261221);
    std::uniform_int_distribution<int> extraMs(0, 15);
    long lastChange = 0;
    for (int run = 0; run < 8; ++run) {
        SCOPED_TRACE(run);
        const std::string driver =
            (TestProgramFolder() + QStringLiteral("/settings_crash_driver")).toStdString();
        const std::string path = t.SettingsPath().toStdString();
        char* argv[] = {const_cast<char*>(driver.c_str()), const_cast<char*>(path.c_str()), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ), 0);

        // Wait for the driver's first change of this run, then kill it a moment later.
        const QDeadlineTimer deadline(30000);
        while (ChangeNumber(t.settings.ExtractParamètre(LastModel).ToText()) == lastChange &&
               !deadline.hasExpired())
            QThread::msleep(1);
        QThread::msleep(extraMs(random));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the driver ended with status " << status;
        ASSERT_EQ(WTERMSIG(status), SIGKILL);

        ErrorReporter errors(t.prompts);
        SettingsFile reread(t.SettingsPath(), errors, [] {});
        for (int index = 0; index < kSettingCount; ++index) {
            const LooseValue value = reread.ExtractParamètre(index);
            ASSERT_TRUE(value.IsText()) << "setting " << index;
            if (index != LastModel) {
                EXPECT_EQ(value.ToText(), original[index]) << "setting " << index;
            }
        }
        EXPECT_TRUE(errors.Journal().isEmpty()) << errors.Journal().toStdString();
        const long change = ChangeNumber(reread.ExtractParamètre(LastModel).ToText());
        EXPECT_GT(change, 0);
        lastChange = change;
    }
}

} // namespace
