// The editor's first start on a desktop, in the real main window offscreen: the window saying the file
// types are being registered shows while they are written, and only then.
#include "app/hooks.h"
#include "app/ui/program.h"
#include "files/file_types.h"
#include "files/ui/assoc_window.h"
#include "support/fake_process_runner.h"
#include "support/test_app.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Starts the editor with desktop hooks that work on a fake process runner and a temporary data
// folder, then counts the visible registration windows once the start-up returns. Both tests mark
// the last exit as clean and differ only in the FileTypesRegistered setting: empty brings up the
// window and ends as OK, while OK brings up none.
int RegistrationWindows() {
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        count += qobject_cast<fAssoc*>(widget) != nullptr && widget->isVisible();
    return count;
}

class FirstStartTest : public ::testing::Test {
protected:
    // The constructor body runs after all members are built, so processes and dataHome can be used
    // here although they are declared further down.
    FirstStartTest() { ConnectDesktopHooks(t.app, DesktopPlaces{processes, dataHome.path(), {}}); }
    ~FirstStartTest() override {
        // The list also holds child widgets, so deleting a window at once could leave later
        // entries dangling; deleteLater puts that off until after the loop.
        for (QWidget* widget : QApplication::allWidgets())
            if (qobject_cast<fAssoc*>(widget))
                widget->deleteLater();
    }

    TestApp t;
    FakeProcessRunner processes;
    QTemporaryDir dataHome;
};

TEST_F(FirstStartTest, TheRegistrationWindowShowsWhileTheFileTypesAreWritten) {
    t.settings.ChangeParamètre(FileTypesRegistered, QString());
    t.settings.ChangeParamètre(CleanExit, QStringLiteral("OK"));
    EditorProgram program(t.app, [] { return std::unique_ptr<MediaPlayer>(); });
    program.StartUp(false);
    EXPECT_EQ(RegistrationWindows(), 1);
    EXPECT_EQ(t.settings.ExtractParamètre(FileTypesRegistered).ToText(), QStringLiteral("OK"));
    program.window.close();
}

TEST_F(FirstStartTest, ALaterStartShowsNoRegistrationWindow) {
    t.settings.ChangeParamètre(FileTypesRegistered, QStringLiteral("OK"));
    t.settings.ChangeParamètre(CleanExit, QStringLiteral("OK"));
    EditorProgram program(t.app, [] { return std::unique_ptr<MediaPlayer>(); });
    program.StartUp(false);
    EXPECT_EQ(RegistrationWindows(), 0);
    program.window.close();
}

} // namespace
