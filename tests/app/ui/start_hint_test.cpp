// The first hint of the real main window: how to create a score, unless a recovered backup is open.
#include "app/files_scope_of.h"
#include "app/ui/program.h"
#include "core/hints.h"
#include "files/score_file.h"
#include "support/test_app.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

struct StartHintCase {
    const char* name;
    int answer; // to the recovery question
    int hint;
};

class StartHintTest : public ::testing::TestWithParam<StartHintCase> {};

TEST_P(StartHintTest, TheHintFitsWhatTheStartLeft) {
    TestApp t;
    t.app.score.Partition[2] = QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    SaveScore(FilesScopeOf(t.app), t.Path(QStringLiteral("backup.bsl")), true);
    t.app.score.Partition[2].clear();
    // The last run did not end cleanly.
    t.settings.ChangeParamètre(CleanExit, QStringLiteral("OPEN"));
    t.prompts.QueueAnswer(GetParam().answer);
    EditorProgram program(t.app, [] { return std::unique_ptr<MediaPlayer>(); });
    program.StartUp(false);
    ASSERT_EQ(t.prompts.Asked().size(), 1u) << "the recovery question";
    EXPECT_EQ(program.window.StatusPanel(2), HintText(GetParam().hint));
    t.app.core.Dirty = false;
    program.window.close();
}

INSTANTIATE_TEST_SUITE_P(, StartHintTest,
                         ::testing::Values(StartHintCase{"Recovered", AnswerYes, 2},
                                           StartHintCase{"NotRecovered", AnswerNo, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
