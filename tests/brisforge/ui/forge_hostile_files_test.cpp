// Brisforge given a tuning file that is no document on its command line: a pipe named ".md" and a link to
// /dev/zero are refused at once with the tuning message, before a byte is read.
#include "brisforge/fake_forge_services.h"
#include "brisforge/qstring_printer.h"
#include "brisforge/ui/forge_window.h"
#include "support/hostile_files.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace brisforge;

namespace {

struct HostileCase {
    const char* name;
    bool (*make)(const QString& path);
};

class ForgeHostileFileTest : public testing::TestWithParam<HostileCase> {};

TEST_P(ForgeHostileFileTest, RefusedInTimeWithTheTuningMessage) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Accordage.md"));
    ASSERT_TRUE(GetParam().make(path));
    const PipeReleaser releaser(path);
    ForgeFixtureServices fixture(QString(BRIS_SOURCE_DIR) + "/data");
    ScriptedNoteChooser chooser;
    ForgeWindow window(fixture.services, chooser, {"\"" + path + "\""});
    QElapsedTimer clock;
    clock.start();
    window.ReadCommandLine();
    EXPECT_LT(clock.elapsed(), 2000);
    ASSERT_EQ(fixture.prompts.shown.size(), 1u);
    EXPECT_EQ(fixture.prompts.shown[0].text, "Impossible d'ouvrir le modèle d'accordage !");
    EXPECT_EQ(fixture.prompts.shown[0].icon, PromptIcon::Error);
    EXPECT_EQ(window.NameBox().text(), "Accordage.md");
    EXPECT_EQ(window.State().TuningTable, TuningValues{});
}

INSTANTIATE_TEST_SUITE_P(Inputs, ForgeHostileFileTest,
                         testing::Values(HostileCase{"Pipe", MakePipe},
                                         HostileCase{"DevZero", MakeLinkToDevZero}),
                         [](const testing::TestParamInfo<HostileCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
