// The help pages, the installation tester and the About box's links, opened through the desktop shell.
#include "files/help_pages.h"

#include "core/errors.h"
#include "support/fake_prompts.h"
#include "support/recording_shell.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct LaunchCase {
    const char* name;
    std::function<void(HelpScope&)> launch;
    QString request;
    QString title;
    QString message;
    QString journal;
};

void PrintTo(const LaunchCase& c, std::ostream* os) {
    *os << c.name;
}

class LaunchTest : public ::testing::TestWithParam<LaunchCase> {
protected:
    void Launch(bool succeeds) {
        RecordingDesktopShell shell(succeeds);
        HelpScope scope{folder, programs, shell, errors};
        GetParam().launch(scope);
        requests = shell.requests;
    }
    QString folder = QStringLiteral("/home/u/.local/share/brisalto");
    QString programs = QStringLiteral("/usr/lib/brisalto");
    FakePrompts prompts;
    ErrorReporter errors{prompts};
    QStringList requests;
};

TEST_P(LaunchTest, ASuccessfulRequestReportsNothing) {
    Launch(true);
    EXPECT_EQ(requests, QStringList{GetParam().request});
    EXPECT_TRUE(prompts.Asked().empty());
    EXPECT_TRUE(errors.Journal().isEmpty());
}

TEST_P(LaunchTest, AFailedRequestReportsItsCode) {
    Launch(false);
    EXPECT_EQ(requests, QStringList{GetParam().request});
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].title, GetParam().title);
    EXPECT_EQ(prompts.Asked()[0].text, GetParam().message);
    EXPECT_EQ(errors.Journal(), GetParam().journal);
}

INSTANTIATE_TEST_SUITE_P(
    Launches, LaunchTest,
    ::testing::Values(
        LaunchCase{"General", [](HelpScope& s) { OpenHelpPage(s, kGeneralHelpPage); },
                   QStringLiteral("open /home/u/.local/share/brisalto/Aide/General.htm"),
                   QStringLiteral("Aide - Erreur #12"),
                   QStringLiteral("Impossible de trouver le fichier requis !"),
                   QStringLiteral("* Aide - Impossible de trouver le fichier 'General.htm'\r\n")},
        LaunchCase{"Edition", [](HelpScope& s) { OpenHelpPage(s, kEditionHelpPage); },
                   QStringLiteral("open /home/u/.local/share/brisalto/Aide/Edition.htm"),
                   QStringLiteral("Aide - Erreur #12"),
                   QStringLiteral("Impossible de trouver le fichier requis !"),
                   QStringLiteral("* Aide - Impossible de trouver le fichier 'Edition.htm'\r\n")},
        LaunchCase{"Tester", [](HelpScope& s) { RunTester(s); },
                   QStringLiteral("start /usr/lib/brisalto/Brisprobe"),
                   QStringLiteral("Brisprobe - Erreur #11"),
                   QStringLiteral("Impossible d'ouvrir le programme de teste. Vérifiez que le fichier "
                                  "'Brisprobe.exe' est bien dans le même dossier que 'Brisalto.exe'."),
                   QStringLiteral("* Brisprobe - Impossible de trouver le fichier 'Brisprobe'\r\n")},
        LaunchCase{"WebSite", [](HelpScope& s) { OpenWebSite(s, QStringLiteral("https://example.org/")); },
                   QStringLiteral("address https://example.org/"), QStringLiteral("Brisalto - Erreur #13"),
                   QStringLiteral("Impossible d'ouvrir le navigateur internet pas défaut."),
                   QStringLiteral("* Brisalto - Impossible d'ouvrir le navigateur internet par défaut.\r\n")},
        LaunchCase{
            "EMail", [](HelpScope& s) { WriteToAuthor(s, QStringLiteral("a@example.org")); },
            QStringLiteral("address mailto:a@example.org"), QStringLiteral("Brisalto - Erreur #14"),
            QStringLiteral("Impossible d'ouvrir le logiciel de messagerir par defaut."),
            QStringLiteral("* Brisalto - Impossible d'ouvrir le logiciel de messagerie par défaut.\r\n")}),
    [](const auto& info) { return std::string(info.param.name); });

// A page that is there but finds no browser: code 13 from "Aide", not the missing-file code 12.
TEST(HelpPageWithoutBrowser, ReportsCode13) {
    FakePrompts prompts;
    ErrorReporter errors{prompts};
    RecordingDesktopShell shell(false);
    shell.documentFailure = OpenResult::NoHandler;
    const QString folder = QStringLiteral("/usr/share/brisalto");
    HelpScope scope{folder, folder, shell, errors};
    OpenHelpPage(scope, kGeneralHelpPage);
    EXPECT_EQ(shell.requests, QStringList{QStringLiteral("open /usr/share/brisalto/Aide/General.htm")});
    ASSERT_EQ(prompts.Asked().size(), 1u);
    EXPECT_EQ(prompts.Asked()[0].title, QStringLiteral("Aide - Erreur #13"));
    EXPECT_EQ(prompts.Asked()[0].text,
              QStringLiteral("Impossible d'ouvrir le navigateur internet pas défaut."));
    EXPECT_EQ(errors.Journal(),
              QStringLiteral("* Aide - Impossible d'ouvrir le navigateur internet par défaut.\r\n"));
}

} // namespace

namespace {

// Every page the Aide menu and Brisforge open is delivered, with the pictures and pages it links to.
TEST(DeliveredHelp, EachPageAndWhatItLinksToIsThere) {
    const QDir aide(QStringLiteral(BRIS_SOURCE_DIR "/data/Aide"));
    const QRegularExpression link(QStringLiteral("(?:src|href)=\"([^\":#]+)\""));
    for (const QString& page : {kGeneralHelpPage, kEditionHelpPage, QStringLiteral("brisforge.htm")}) {
        QFile file(aide.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString html = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"fr\">"))) << page.toStdString();
        for (const QRegularExpressionMatch& match : link.globalMatch(html))
            EXPECT_TRUE(aide.exists(match.captured(1)))
                << page.toStdString() << " links to " << match.captured(1).toStdString();
    }
}

} // namespace
