// Brisprobe's window offscreen, running the real checks of this machine (the media player scripted).
#include "brisprobe/ui/component_checks.h"
#include "brisprobe/ui/probe_window.h"
#include "platform/fluidsynth/fluid_player.h"
#include "support/build_folders.h"
#include "support/fake_prompts.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ProbeWindowTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    FakePrompts prompts;
};

TEST_F(ProbeWindowTest, TheRealChecksPassWithAnAudioOutput) {
    tMain window(ComponentChecks(folder.path(), [] { return true; }), prompts);
    window.cmdTest->click();
    const QStringList lines = window.Result().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 7);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("- "))) << lines[i].toStdString();
    EXPECT_EQ(lines[6], kSuccessVerdict);
    EXPECT_TRUE(prompts.Asked().empty());
}

// The media check loads the player module playback loads: without it the media line fails, whatever the
// sound card; with it the line says what the module's player says.
TEST_F(ProbeWindowTest, TheMediaCheckLoadsThePlayerModuleOfPlayback) {
    QTemporaryDir noModule;
    tMain window(ComponentChecks(folder.path(), [&noModule] { return CheckPlayerModule(noModule.path()); }),
                 prompts);
    window.cmdTest->click();
    EXPECT_TRUE(window.Result().contains(QStringLiteral("* Windows media player ('MSDXM.OCX')  ERREUR.")))
        << window.Result().toStdString();
    EXPECT_TRUE(window.Result().contains(kFailureVerdict));
    const FluidPlayer player;
    EXPECT_EQ(CheckPlayerModule(BuiltProgramFolder()), player.HasAudioOutput());
}

TEST_F(ProbeWindowTest, EnterRunsTheTest) {
    tMain window(ComponentChecks(folder.path(), [] { return true; }), prompts);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.txtResult->setFocus();
    QTest::keyClick(window.txtResult, Qt::Key_Return);
    EXPECT_TRUE(window.Result().contains(kSuccessVerdict)) << window.Result().toStdString();
    EXPECT_TRUE(window.isVisible());
}

TEST_F(ProbeWindowTest, WithoutAnAudioOutputTheMediaLineFailsAndTwoRunsAppend) {
    tMain window(ComponentChecks(folder.path(), [] { return false; }), prompts);
    window.cmdTest->click();
    window.cmdTest->click();
    const QStringList lines = window.Result().split(QLatin1Char('\n'));
    EXPECT_EQ(lines.filter(QStringLiteral("* Windows media player ('MSDXM.OCX')  ERREUR.")).size(), 2);
    EXPECT_EQ(lines.filter(kFailureVerdict).size(), 2);
    EXPECT_EQ(prompts.Asked().size(), 2u);
}

TEST_F(ProbeWindowTest, TheWindowShowsItsCaptionButtonsAndAFixedSizeAtLeastAsSpecified) {
    tMain window(ComponentChecks(folder.path(), [] { return true; }), prompts);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Test de l'installation d'Brisalto"));
    EXPECT_EQ(window.cmdTest->text(), QStringLiteral("Lancer le test !"));
    EXPECT_EQ(window.cmdFermer->text(), QStringLiteral("Fermer"));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_GE(window.width(), 482);
    EXPECT_GE(window.height(), 383);
    EXPECT_TRUE(window.txtResult->isReadOnly());
    EXPECT_EQ(window.txtResult->palette().color(QPalette::Base), QColor(Qt::black));
    EXPECT_EQ(window.txtResult->palette().color(QPalette::Text), QColor(0xC0, 0xFF, 0xFF));
}

TEST_F(ProbeWindowTest, FermerClosesTheWindow) {
    tMain window(ComponentChecks(folder.path(), [] { return true; }), prompts);
    window.show();
    window.cmdFermer->click();
    EXPECT_FALSE(window.isVisible());
}

} // namespace
