// "Lancer le test !" over scripted checks: the report lines, the messages, the verdict and the appending.
#include "brisprobe/probe_run.h"
#include "support/fake_prompts.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

ComponentCheck Passing(const QString& name, const QString& file) {
    return {name, file, [](const InnerFailure&) { return true; }};
}

ComponentCheck Failing(const QString& name, const QString& file) {
    return {name, file, [](const InnerFailure&) { return false; }};
}

std::vector<ComponentCheck> FiveChecks() {
    return {Passing("Common dialog control 6.0", "COMDLG32.OCX"),
            Passing("Richt textbox control 6.0", "RICHTX32.OCX"),
            Passing("Windows common control 6.0", "MSCOMCTL.OCX"),
            Passing("Windows media player", "MSDXM.OCX"),
            Passing("Microsoft scripting runtime", "SCRRUN.DLL")};
}

QStringList Lines(const QString& result) {
    return result.split(QLatin1Char('\n'));
}

TEST(ProbeRunTest, ACompleteInstallationGivesFiveOkLinesAnEmptyLineAndTheSuccessVerdict) {
    FakePrompts prompts;
    QString result;
    EXPECT_EQ(LancerLeTest(FiveChecks(), prompts, result), 0);
    EXPECT_EQ(Lines(result),
              QStringList({"- Common dialog control 6.0 ('COMDLG32.OCX')  OK.",
                           "- Richt textbox control 6.0 ('RICHTX32.OCX')  OK.",
                           "- Windows common control 6.0 ('MSCOMCTL.OCX')  OK.",
                           "- Windows media player ('MSDXM.OCX')  OK.",
                           "- Microsoft scripting runtime ('SCRRUN.DLL')  OK.", "", kSuccessVerdict, ""}));
    EXPECT_TRUE(prompts.Asked().empty());
}

TEST(ProbeRunTest, AMissingMediaPlayerFailsItsLineWithOneMessageAndTheFailureVerdict) {
    FakePrompts prompts;
    std::vector<ComponentCheck> checks = FiveChecks();
    checks[3] = Failing("Windows media player", "MSDXM.OCX");
    QString result;
    EXPECT_EQ(LancerLeTest(checks, prompts, result), 1);
    const QStringList lines = Lines(result);
    EXPECT_EQ(lines[3], QStringLiteral("* Windows media player ('MSDXM.OCX')  ERREUR."));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("- Microsoft scripting runtime")));
    EXPECT_EQ(lines[6], kFailureVerdict);
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].text,
              QStringLiteral(
                  " Erreur lors de l'utilisation du 'Windows media player'. Vérifiez que vous possédez "
                  "le fichier 'MSDXM.OCX' dans le dossier system de votre ordinateur et qu'il est à jour."));
    EXPECT_EQ(prompts.Asked()[0].icon, PromptIcon::Error);
    EXPECT_EQ(prompts.Asked()[0].buttons, PromptButtons::Ok);
}

TEST(ProbeRunTest, AThrowingCheckFailsAndTheNextOnesStillRun) {
    FakePrompts prompts;
    std::vector<ComponentCheck> checks = FiveChecks();
    checks[0].run = [](const InnerFailure&) -> bool { throw std::runtime_error("no dialog"); };
    QString result;
    EXPECT_EQ(LancerLeTest(checks, prompts, result), 1);
    EXPECT_TRUE(Lines(result)[0].startsWith(QStringLiteral("* Common dialog control 6.0")));
    EXPECT_EQ(Lines(result).filter(QStringLiteral("  OK.")).size(), 4);
}

TEST(ProbeRunTest, AnInnerFailureIsReportedUnderItsOwnNameAndTheComponentStillJudgedOnItsWindow) {
    FakePrompts prompts;
    std::vector<ComponentCheck> checks = FiveChecks();
    checks[1].run = [](const InnerFailure& inner) {
        inner("Richt textBox control 6.0", "RICHTX32.OCX");
        return true;
    };
    QString result;
    EXPECT_EQ(LancerLeTest(checks, prompts, result), 1);
    const QStringList lines = Lines(result);
    EXPECT_EQ(lines[1], QStringLiteral("* Richt textBox control 6.0 ('RICHTX32.OCX')  ERREUR."));
    EXPECT_EQ(lines[2], QStringLiteral("- Richt textbox control 6.0 ('RICHTX32.OCX')  OK."));
    EXPECT_EQ(lines.last(), QString());
    EXPECT_TRUE(lines.contains(kFailureVerdict));
}

TEST(ProbeRunTest, TwoRunsAppendTheirReportsAndCountTheirFailuresApart) {
    FakePrompts prompts;
    std::vector<ComponentCheck> checks = FiveChecks();
    checks[4] = Failing("Microsoft scripting runtime", "SCRRUN.DLL");
    QString result;
    EXPECT_EQ(LancerLeTest(checks, prompts, result), 1);
    EXPECT_EQ(LancerLeTest(FiveChecks(), prompts, result), 0);
    const QStringList lines = Lines(result);
    EXPECT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[6], kFailureVerdict);
    EXPECT_EQ(lines[13], kSuccessVerdict);
}

} // namespace
