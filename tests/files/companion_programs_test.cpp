// Starting Brisforge from the Assistants menu.
#include "app/files_scope_of.h"
#include "files/companion_programs.h"

#include "platform/shell.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace {

class RecordingShell : public DesktopShell {
public:
    explicit RecordingShell(bool starts) : starts_(starts) {}
    bool StartProgram(const QString& path) override {
        started << path;
        return starts_;
    }
    QStringList started;

private:
    bool starts_;
};

TEST(CompanionPrograms, BrisforgeStartsFromTheProgramFolder) {
    TestApp t;
    RecordingShell shell(true);
    MenuCréerModèleAccordage(FilesScopeOf(t.app), shell);
    EXPECT_EQ(shell.started, QStringList{t.Path(QStringLiteral("Brisforge"))});
    EXPECT_TRUE(t.prompts.Asked().empty());
    EXPECT_TRUE(t.app.errors.Journal().isEmpty());
}

TEST(CompanionPrograms, AMissingBrisforgeReportsCode12) {
    TestApp t;
    RecordingShell shell(false);
    MenuCréerModèleAccordage(FilesScopeOf(t.app), shell);
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].title, QStringLiteral("Brisforge - Erreur #12"));
    EXPECT_EQ(t.prompts.Asked()[0].text, QStringLiteral("Impossible de trouver le fichier requis !"));
    EXPECT_EQ(t.app.errors.Journal(),
              QStringLiteral("* Brisforge - Impossible de trouver le fichier 'Brisforge'\r\n"));
}

} // namespace
