// The file named on the command line: opened, imported or refused by its extension.
#include "app/file_commands.h"
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "core/score.h"
#include "files/backup.h"
#include "platform/rich_text.h"
#include "support/test_app.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

enum class Outcome { Opened, Imported, Refused };

struct LineCase {
    const char* name;
    QString fileName;
    bool quoted;
    Outcome outcome;
};

class CommandLineFileTest : public testing::TestWithParam<LineCase> {
protected:
    CommandLineFileTest() {
        InitialiseState(t.app, false);
        t.app.hooks.ImportHrm = [this](const QString& path) { imported << path; };
        t.app.core.Dirty = true;
        t.prompts.ClearRecord();
    }
    TestApp t;
    QStringList imported;
};

TEST_P(CommandLineFileTest, ExtensionDecides) {
    const LineCase& c = GetParam();
    const QString path =
        t.WriteFile(c.fileName, WriteRichText(QStringLiteral("Ligne¤A¤¤¤¤100¤¤") +
                                              QString(kRecordCount, QChar(kRecordSeparator))));
    OpenCommandLineFile(t.app, c.quoted ? QLatin1Char('"') + path + QLatin1Char('"') : path);
    // No backup and no question before this open.
    EXPECT_FALSE(QFile::exists(BackupPath(t.app.programFolder)));
    switch (c.outcome) {
    case Outcome::Opened:
        EXPECT_TRUE(t.prompts.Asked().empty());
        EXPECT_EQ(t.app.core.CurrentFile, path);
        EXPECT_EQ(t.app.score.Partition[0], QStringLiteral("Ligne¤A¤¤¤¤100¤¤"));
        EXPECT_TRUE(t.app.core.ScoreLoaded);
        EXPECT_TRUE(imported.isEmpty());
        break;
    case Outcome::Imported:
        EXPECT_TRUE(t.prompts.Asked().empty());
        EXPECT_EQ(imported, QStringList{path});
        EXPECT_TRUE(t.app.core.CurrentFile.isEmpty());
        break;
    case Outcome::Refused:
        ASSERT_EQ(t.prompts.Asked().size(), 1u);
        EXPECT_EQ(t.prompts.Asked()[0].text, QStringLiteral("Le fichier ") + path +
                                                 QStringLiteral(" n'est pas un fichier Brisalto 2 valide !"));
        EXPECT_EQ(t.prompts.Asked()[0].icon, PromptIcon::Error);
        EXPECT_EQ(t.prompts.Asked()[0].buttons, PromptButtons::Ok);
        EXPECT_TRUE(imported.isEmpty());
        EXPECT_TRUE(t.app.core.CurrentFile.isEmpty());
        EXPECT_FALSE(t.app.core.ScoreLoaded);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, CommandLineFileTest,
    testing::Values(LineCase{"QuotedBsl", QStringLiteral("a.bsl"), true, Outcome::Opened},
                    LineCase{"BareBsl", QStringLiteral("a.bsl"), false, Outcome::Opened},
                    LineCase{"QuotedUpperBsl", QStringLiteral("A.BSL"), true, Outcome::Opened},
                    LineCase{"BareUpperBsl", QStringLiteral("A.BSL"), false, Outcome::Opened},
                    LineCase{"BareWithBlank", QStringLiteral("ma partition.bsl"), false, Outcome::Opened},
                    LineCase{"MixedCaseBsl", QStringLiteral("a.Bsl"), true, Outcome::Refused},
                    LineCase{"BareMixedCaseBsl", QStringLiteral("a.Bsl"), false, Outcome::Refused},
                    LineCase{"QuotedHrm", QStringLiteral("v1.hrm"), true, Outcome::Imported},
                    LineCase{"BareUpperHrm", QStringLiteral("v1.HRM"), false, Outcome::Imported},
                    LineCase{"MixedCaseHrm", QStringLiteral("v1.Hrm"), true, Outcome::Refused},
                    LineCase{"Other", QStringLiteral("notes.txt"), true, Outcome::Refused}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(CommandLineFile, EmptyLineDoesNothing) {
    TestApp t;
    t.app.core.Dirty = true;
    OpenCommandLineFile(t.app, QString());
    EXPECT_TRUE(t.prompts.Asked().empty());
    EXPECT_TRUE(t.view.calls.isEmpty());
    EXPECT_TRUE(t.app.core.Dirty);
}

} // namespace
