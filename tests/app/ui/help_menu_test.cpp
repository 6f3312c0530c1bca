// The Aide menu and the APropos button of the real main window: the pages through the real desktop shell,
// which reports a missing page, and the About box.
#include "app/ui/main_window.h"
#include "app/ui/program.h"
#include "editor/ui/toolbars.h"
#include "files/ui/about_box.h"
#include "support/shell_script.h"
#include "support/test_app.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class HelpMenuTest : public ::testing::Test {
protected:
    HelpMenuTest() : program(t.app, [] { return std::unique_ptr<MediaPlayer>(); }) {
        program.StartUp(false);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    ~HelpMenuTest() override { window.close(); }

    QAction* Entry(const QString& caption) const {
        for (QAction* action : window.mnuAide->actions())
            if (action->text() == caption)
                return action;
        ADD_FAILURE() << "no entry " << caption.toStdString();
        return nullptr;
    }
    fAPropos* About() const { return window.findChild<fAPropos*>(QStringLiteral("fAPropos")); }

    TestApp t;
    EditorProgram program;
    fMain& window = program.window;
};

TEST_F(HelpMenuTest, AMissingHelpPageReportsCode12FromAide) {
    // The test's program folder has no Aide/ folder.
    Entry(QStringLiteral("Géneral"))->trigger();
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].title, QStringLiteral("Aide - Erreur #12"));
    EXPECT_EQ(t.prompts.Asked()[0].text, QStringLiteral("Impossible de trouver le fichier requis !"));
    Entry(QStringLiteral("Edition d'une partition"))->trigger();
    EXPECT_EQ(t.app.errors.Journal(),
              QStringLiteral("* Aide - Impossible de trouver le fichier 'General.htm'\r\n"
                             "* Aide - Impossible de trouver le fichier 'Edition.htm'\r\n"));
}

// A page that is there while no browser can start (the desktop's xdg-open ends with its "no program"
// status): code 13, not silence.
TEST_F(HelpMenuTest, APageWithoutABrowserReportsCode13FromAide) {
    QDir(t.folder.path()).mkdir(QStringLiteral("Aide"));
    t.WriteFile(QStringLiteral("Aide/General.htm"), QByteArrayLiteral("<html lang=\"fr\"></html>"));
    QTemporaryDir bin;
    ASSERT_TRUE(WriteShellScript(bin.filePath(QStringLiteral("xdg-open")), QStringLiteral("exit 3")));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path);
    Entry(QStringLiteral("Géneral"))->trigger();
    qputenv("PATH", path);
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].title, QStringLiteral("Aide - Erreur #13"));
    EXPECT_EQ(t.prompts.Asked()[0].text,
              QStringLiteral("Impossible d'ouvrir le navigateur internet pas défaut."));
}

TEST_F(HelpMenuTest, TheMenuEntryAndTheButtonOpenOneAboutBox) {
    Entry(QStringLiteral("A propos de Brisalto..."))->trigger();
    ASSERT_NE(About(), nullptr);
    EXPECT_TRUE(About()->isVisible());
    EXPECT_FALSE(t.app.core.EditFocus);
    window.tMain->Button(QStringLiteral("APropos"))->trigger();
    EXPECT_EQ(window.findChildren<fAPropos*>().size(), 1);
    About()->close();
    EXPECT_TRUE(t.app.core.EditFocus);
}

} // namespace
