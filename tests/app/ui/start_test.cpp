// The editor's start with a file named on its command line, in the real main window offscreen: a score is
// open and drawn before the window's events first run, so that its first paint shows it; anything else the
// line names waits for the command-line timer.
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "app/ui/program.h"
#include "editor/ui/score_editor_view.h"
#include "files/score_file.h"
#include "render/ui/score_view.h"
#include "support/test_app.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class StartTest : public ::testing::Test {
protected:
    StartTest() : program(t.app, [] { return std::unique_ptr<MediaPlayer>(); }) {}
    ~StartTest() override {
        t.app.core.Dirty = false;
        program.window.close();
    }

    // A score of `events` quarter notes saved under `name`, the application reset after.
    QString SaveEvents(const QString& name, int events) {
        InitialiseState(t.app, false);
        for (int i = 0; i < events; ++i)
            t.app.score.Partition[2 + i] =
                QStringLiteral("2¤%1¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤").arg(6 + i % 8);
        const QString path = t.Path(name);
        SaveScore(FilesScopeOf(t.app), path, false);
        InitialiseState(t.app, false);
        return path;
    }

    static QString Quoted(const QString& path) { return QLatin1Char('"') + path + QLatin1Char('"'); }

    TestApp t;
    EditorProgram program;
};

TEST_F(StartTest, AScoreOnTheCommandLineIsOpenAndDrawnWhenTheWindowFirstShows) {
    const QString path = SaveEvents(QStringLiteral("départ.bsl"), 40);
    program.Start(false, Quoted(path));
    // Open as the window shows, before the window's events run: its first paint shows the score.
    EXPECT_EQ(t.app.core.CurrentFile, path);
    EXPECT_TRUE(t.app.core.ScoreLoaded);
    EXPECT_EQ(t.app.layout.LastEvent, 41);
    EXPECT_FALSE(program.window.ScoreEditor()->View()->Drawing().isNull());
    // The timer has nothing left to open: the score stays as opened, nothing is asked.
    QTest::qWait(50);
    EXPECT_FALSE(program.window.tmrCommandLine.isActive());
    EXPECT_EQ(t.app.core.CurrentFile, path);
    EXPECT_FALSE(t.app.core.Dirty);
    EXPECT_TRUE(t.prompts.Asked().empty());
    EXPECT_TRUE(program.window.timBackup.isActive());
}

TEST_F(StartTest, AnotherFileWaitsForTheCommandLineTimer) {
    const QString path = t.Path(QStringLiteral("notes.txt"));
    program.Start(false, Quoted(path));
    // The window comes first; the refusal follows from the timer.
    EXPECT_TRUE(t.prompts.Asked().empty());
    EXPECT_TRUE(program.window.tmrCommandLine.isActive());
    QTRY_COMPARE(t.prompts.Asked().size(), size_t(1));
    EXPECT_EQ(t.prompts.Asked()[0].text, QStringLiteral("Le fichier ") + path +
                                             QStringLiteral(" n'est pas un fichier Brisalto 2 valide !"));
}

} // namespace
