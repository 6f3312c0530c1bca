// PrintScore on a recording printer: pages of whole lines, footers, copies, the preview's page limit,
// and the screen state given back.
#include "output/print_commands.h"
#include "output/print_score.h"
#include "output_fixture.h"
#include "recording_printer.h"
#include "render/layout.h"

#include <gtest/gtest.h>

namespace {

class PrintScoreTest : public ::testing::Test {
protected:
    PrintScoreTest() {
        f.display.LeftMargin = 300;
        f.display.RightMargin = 550;
        f.display.TopMargin = 0;
        f.display.BottomMargin = 0;
        f.display.FirstVisibleLine = 3;
    }
    // Lines of a page of the default print margins: (16838 - 2000) / 2300 - 1 rounds to 5, so lines
    // FirstVisibleLine .. FirstVisibleLine + 5.
    static constexpr int kLinesAPage = 6;

    bool Print(RecordingPrinter& printer, int copies = 1) {
        OutputScope scope = f.Scope();
        return PrintScore(scope, copies, printer, false, 10);
    }

    OutputFixture f;
};

TEST_F(PrintScoreTest, ScoreThatFitsPrintsOnePage) {
    f.FillQuarters(8);
    RecordingPrinter printer(f.display, f.draw);
    EXPECT_TRUE(Print(printer));
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.ended, 1);
    EXPECT_EQ(printer.newPages, 0);
    EXPECT_EQ(f.draw.LastDrawnLine, 1);
    EXPECT_EQ(printer.pages[0].firstLine, 0);
    EXPECT_EQ(printer.quality, -4);
}

TEST_F(PrintScoreTest, PagesHoldWholeLinesOneAfterTheOther) {
    f.FillQuarters(400);
    RecordingPrinter printer(f.display, f.draw);
    ASSERT_TRUE(Print(printer));
    const int lastLine = f.layout.LastLine;
    ASSERT_GT(lastLine, 2 * kLinesAPage);
    const int expectedPages = (lastLine + kLinesAPage) / kLinesAPage;
    ASSERT_EQ(int(printer.pages.size()), expectedPages);
    EXPECT_EQ(f.draw.LastDrawnLine, expectedPages);
    int next = 0;
    for (const auto& page : printer.pages) {
        EXPECT_EQ(page.firstLine, next);
        EXPECT_EQ(page.lastLine, page.firstLine + kLinesAPage - 1);
        // Every staff line of the page is drawn whole: its five staff lines and its clef.
        const int staves = int(page.surface->CallsOf(QStringLiteral("picture ClefSol")).size());
        const int firstStaff = std::max(page.firstLine, 1);
        EXPECT_EQ(staves, std::min(page.lastLine, lastLine) - firstStaff + 1);
        next = page.lastLine + 1;
    }
    EXPECT_GE(next, lastLine + 1);
    EXPECT_EQ(printer.newPages, expectedPages - 1);
}

TEST_F(PrintScoreTest, TwoCopiesPrintTheWholeScoreTwiceInOneDocument) {
    f.FillQuarters(200);
    RecordingPrinter once(f.display, f.draw);
    ASSERT_TRUE(Print(once));
    RecordingPrinter twice(f.display, f.draw);
    ASSERT_TRUE(Print(twice, 2));
    ASSERT_EQ(twice.pages.size(), 2 * once.pages.size());
    EXPECT_EQ(twice.ended, 1);
    EXPECT_EQ(f.draw.LastDrawnLine, int(once.pages.size()));
    for (size_t i = 0; i < once.pages.size(); ++i) {
        EXPECT_EQ(twice.pages[i].surface->Calls(), once.pages[i].surface->Calls());
        EXPECT_EQ(twice.pages[i + once.pages.size()].surface->Calls(), once.pages[i].surface->Calls());
    }
}

TEST_F(PrintScoreTest, GivesTheScreenStateBackAndDrawsPaperWithThickerPens) {
    f.FillQuarters(200);
    f.draw.PenWidth = 1;
    RecordingPrinter printer(f.display, f.draw);
    ASSERT_TRUE(Print(printer));
    EXPECT_EQ(printer.pages[0].penWidth, kPrintPenWidth);
    EXPECT_EQ(f.display.LeftMargin, 300);
    EXPECT_EQ(f.display.RightMargin, 550);
    EXPECT_EQ(f.display.TopMargin, 0);
    EXPECT_EQ(f.display.BottomMargin, 0);
    EXPECT_EQ(f.display.FirstVisibleLine, 3);
    EXPECT_EQ(f.draw.PenWidth, 1);
    EXPECT_EQ(f.draw.StemPenWidth, 1);
    EXPECT_EQ(f.eventDraw.BeamExtension, 10);
    ASSERT_EQ(f.host.selected.size(), 1u);
    EXPECT_EQ(f.host.selected[0], std::make_pair(2, true));
    EXPECT_EQ(f.host.redraws, 1);
    EXPECT_EQ(f.host.sendingShown, 1);
    EXPECT_EQ(f.host.sendingTexts,
              QStringList{QStringLiteral("Impression en cours de %1 pages.").arg(printer.pages.size())});
}

TEST_F(PrintScoreTest, FooterStandsAtTheBottomMarginInItalicArialNine) {
    f.FillQuarters(4);
    f.settings.Set(PrintBottomMargin, QStringLiteral("700"));
    f.settings.Set(PrintLeftMargin, QStringLiteral("800"));
    RecordingPrinter printer(f.display, f.draw);
    ASSERT_TRUE(Print(printer));
    EXPECT_EQ(printer.Footer(0),
              QStringLiteral("text 800 15300 'Auteur - Titre.  Page 1' Arial 9 i c=000000"));
}

struct FooterCase {
    const char* name;
    const char* title;
    const char* author;
    const char* page;
    const char* secondPage;
};

class PrintFooters : public ::testing::TestWithParam<FooterCase> {};

TEST_P(PrintFooters, FollowTheFooterSettingsOnEveryPage) {
    OutputFixture f;
    f.FillQuarters(200);
    f.settings.Set(PrintFooterTitle, QString::fromUtf8(GetParam().title));
    f.settings.Set(PrintFooterAuthor, QString::fromUtf8(GetParam().author));
    f.settings.Set(PrintFooterPage, QString::fromUtf8(GetParam().page));
    RecordingPrinter printer(f.display, f.draw);
    OutputScope scope = f.Scope();
    ASSERT_TRUE(PrintScore(scope, 1, printer, false, 10));
    ASSERT_GE(printer.pages.size(), 2u);
    const QString footer = printer.Footer(1);
    EXPECT_TRUE(footer.startsWith(QStringLiteral("text 1000 15000 '") +
                                  QString::fromUtf8(GetParam().secondPage) + QStringLiteral("' Arial 9 i")))
        << footer.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PrintFooters,
    ::testing::Values(FooterCase{"AllThree", "Vrai", "Vrai", "Vrai", "Auteur - Titre.  Page 2"},
                      FooterCase{"PageOnly", "Faux", "Faux", "Vrai", ".  Page 2"},
                      FooterCase{"TitleOnly", "Vrai", "Faux", "Faux", "Titre"},
                      FooterCase{"AuthorOnly", "Faux", "Vrai", "Faux", "Auteur"},
                      FooterCase{"AuthorAndPage", "x", "Vrai", "Vrai", "Auteur.  Page 2"},
                      FooterCase{"NoneIsEmpty", "Faux", "vrai", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintScoreTest, PreviewStopsAtThePageLimitAndLeavesPensAlone) {
    f.FillQuarters(400);
    RecordingSurface picture(11906, 16838);
    PicturePrintTarget target(picture);
    OutputScope scope = f.Scope();
    ASSERT_TRUE(PrintScore(scope, 1, target, true, 3));
    EXPECT_EQ(f.draw.LastDrawnLine, 3);
    EXPECT_EQ(f.host.sendingShown, 0);
    EXPECT_TRUE(f.host.selected.empty());
    // The picture shows page 3: its footer, drawn over the cleared page.
    const QStringList texts = picture.CallsOf(QStringLiteral("text"));
    EXPECT_TRUE(texts.last().contains(QStringLiteral("Page 3'"))) << texts.last().toStdString();
    EXPECT_EQ(f.draw.PenWidth, 1);
}

TEST_F(PrintScoreTest, PreviewOfAShortScoreCountsItsPages) {
    f.FillQuarters(200);
    RecordingPrinter printer(f.display, f.draw);
    ASSERT_TRUE(Print(printer));
    const int pages = int(printer.pages.size());
    RecordingSurface picture(11906, 16838);
    PicturePrintTarget target(picture);
    OutputScope scope = f.Scope();
    PrintScore(scope, 1, target, true, 10);
    EXPECT_EQ(f.draw.LastDrawnLine, pages);
}

TEST_F(PrintScoreTest, PageTooShortForALineStillEnds) {
    f.FillQuarters(100);
    RecordingPrinter printer(f.display, f.draw, 11906, 3000);
    // A hundred quarters stand on fewer than a hundred lines, one page each at most.
    printer.pageLimit = 100;
    const bool printed = Print(printer);
    ASSERT_FALSE(printer.overran) << "the page walk stopped advancing";
    EXPECT_TRUE(printed);
    EXPECT_LE(int(printer.pages.size()), f.layout.LastLine + 1);
}

TEST_F(PrintScoreTest, PrinterThatRefusesPrintsNothingAndSaysSo) {
    f.FillQuarters(4);
    RecordingPrinter printer(f.display, f.draw);
    printer.refuse = true;
    EXPECT_FALSE(Print(printer));
    EXPECT_EQ(f.display.FirstVisibleLine, 3);
    EXPECT_EQ(f.draw.PenWidth, 1);
}

// A print service of named queues handing out recording printers; none installed unless given.
class FakePrinterService : public PrinterService {
public:
    FakePrinterService(const DisplayState& display, const DrawState& draw) : display_(display), draw_(draw) {}
    QStringList PrinterNames() const override { return installed; }
    QString DefaultPrinterName() const override { return byDefault; }
    PageSize PageSizeOf(const QString& name) const override {
        return name == QStringLiteral("Lettre") ? PageSize{12240, 15840} : PageSize{11906, 16838};
    }
    std::unique_ptr<Printer> OpenPrinter(const QString& name, const QString& jobName) override {
        jobs.push_back({name, jobName});
        auto printer = std::make_unique<RecordingPrinter>(display_, draw_);
        printer->documentInfo = &documentInfo;
        if (refusing.contains(name)) {
            printer->failEnd = true;
            printer->error = QStringLiteral("l'imprimante ") + name +
                             QStringLiteral(" a refusé le travail : la file est fermée pour maintenance");
        }
        return printer;
    }
    std::unique_ptr<Printer> OpenPdfFile(const QString& path) override {
        pdfPaths << path;
        auto printer = std::make_unique<RecordingPrinter>(display_, draw_);
        printer->documentInfo = &documentInfo;
        printer->failEnd = failPdf;
        return printer;
    }
    void Install(const QStringList& names, const QString& defaultName = QString()) {
        installed = names;
        byDefault = defaultName;
    }

    QStringList installed;
    QString byDefault;
    QStringList refusing;
    // Printer and job name of every document opened.
    std::vector<std::pair<QString, QString>> jobs;
    QStringList pdfPaths;
    bool failPdf = false;
    // The title and author the last document was given.
    std::pair<QString, QString> documentInfo;

private:
    const DisplayState& display_;
    const DrawState& draw_;
};

TEST_F(PrintScoreTest, ImprimerAnsweredNoPrintsNothing) {
    f.FillQuarters(4);
    FakePrinterService printers(f.display, f.draw);
    printers.Install({QStringLiteral("Bureau")}, QStringLiteral("Bureau"));
    f.prompts.QueueAnswer(AnswerNo);
    OutputScope scope = f.Scope();
    MenuImprimer(scope, printers);
    ASSERT_EQ(f.prompts.Asked().size(), 1u);
    EXPECT_EQ(f.prompts.Asked()[0].text, QStringLiteral("Confirmer l'impression du document en cours ?"));
    EXPECT_EQ(f.prompts.Asked()[0].icon, PromptIcon::Question);
    EXPECT_TRUE(printers.jobs.empty());
    EXPECT_EQ(f.host.sendingShown, 0);
}

TEST_F(PrintScoreTest, ImprimerAnsweredYesUsesTheDefaultPrinter) {
    f.FillQuarters(4);
    FakePrinterService printers(f.display, f.draw);
    printers.Install({QStringLiteral("Bureau")}, QStringLiteral("Bureau"));
    f.prompts.QueueAnswer(AnswerYes);
    OutputScope scope = f.Scope();
    MenuImprimer(scope, printers);
    ASSERT_EQ(printers.jobs.size(), 1u);
    EXPECT_EQ(printers.jobs[0].first, QStringLiteral("Bureau"));
    EXPECT_TRUE(printers.pdfPaths.isEmpty());
    EXPECT_EQ(f.prompts.Asked().size(), 1u);
}

TEST_F(PrintScoreTest, ThePdfFileAndThePrintedJobCarryTheScoresTitleAndAuthor) {
    f.FillQuarters(4);
    f.score.Partition[0] = QStringLiteral("Gigue de Brest¤Anne Le Goff¤¤¤¤120¤¤");
    FakePrinterService printers(f.display, f.draw);
    f.fileDialogs.saveAnswers << f.Path(QStringLiteral("gigue.pdf"));
    OutputScope scope = f.Scope();
    PrintDocument(scope, printers, 1);
    EXPECT_EQ(printers.documentInfo,
              std::make_pair(QStringLiteral("Gigue de Brest"), QStringLiteral("Anne Le Goff")));
    printers.documentInfo = {};
    printers.Install({QStringLiteral("Bureau")}, QStringLiteral("Bureau"));
    PrintDocument(scope, printers, 1);
    EXPECT_EQ(printers.documentInfo,
              std::make_pair(QStringLiteral("Gigue de Brest"), QStringLiteral("Anne Le Goff")));
}

TEST_F(PrintScoreTest, WithoutAPrinterThePdfFileChosenIsToldToTheUser) {
    f.FillQuarters(4);
    FakePrinterService printers(f.display, f.draw);
    f.fileDialogs.saveAnswers << f.Path(QStringLiteral("sortie.pdf"));
    OutputScope scope = f.Scope();
    PrintDocument(scope, printers, 1);
    ASSERT_EQ(f.fileDialogs.saveRequests.size(), 1u);
    EXPECT_TRUE(f.fileDialogs.saveRequests[0].fileName.endsWith(QStringLiteral("/Titre.pdf")));
    EXPECT_EQ(printers.pdfPaths, QStringList{f.Path(QStringLiteral("sortie.pdf"))});
    ASSERT_EQ(f.prompts.Asked().size(), 1u);
    EXPECT_TRUE(f.prompts.Asked()[0].text.contains(f.Path(QStringLiteral("sortie.pdf"))));
    EXPECT_EQ(f.prompts.Asked()[0].icon, PromptIcon::Information);
}

TEST_F(PrintScoreTest, WithoutAPrinterCancellingTheFilePrintsNothing) {
    f.FillQuarters(4);
    FakePrinterService printers(f.display, f.draw);
    OutputScope scope = f.Scope();
    PrintDocument(scope, printers, 1);
    EXPECT_TRUE(printers.pdfPaths.isEmpty());
    EXPECT_TRUE(f.prompts.Asked().empty());
    EXPECT_EQ(f.host.sendingShown, 0);
}

TEST_F(PrintScoreTest, AJobTheServerRefusesIsReportedAloneWithItsReason) {
    f.FillQuarters(40);
    FakePrinterService printers(f.display, f.draw);
    printers.Install({QStringLiteral("Fermée")}, QStringLiteral("Fermée"));
    printers.refusing << QStringLiteral("Fermée");
    int closedWhenAsked = -1;
    f.prompts.WhenAsked = [&](const AskedPrompt&) { closedWhenAsked = f.host.sendingClosed; };
    OutputScope scope = f.Scope();
    PrintDocument(scope, printers, 1);
    EXPECT_EQ(f.host.sendingShown, 1);
    EXPECT_TRUE(f.host.sendingTexts.isEmpty()) << f.host.sendingTexts.join(u'|').toStdString();
    ASSERT_EQ(f.prompts.Asked().size(), 1u);
    EXPECT_EQ(f.prompts.Asked()[0].icon, PromptIcon::Error);
    EXPECT_EQ(f.prompts.Asked()[0].text,
              QStringLiteral("Impossible d'imprimer le document : l'imprimante Fermée a refusé le travail : "
                             "la file est fermée pour maintenance"));
    // The failure is never under the sending window.
    EXPECT_EQ(closedWhenAsked, 1);
}

TEST_F(PrintScoreTest, AJobThatGoesOutIsToldInTheSendingWindowOnly) {
    f.FillQuarters(4);
    FakePrinterService printers(f.display, f.draw);
    printers.Install({QStringLiteral("Bureau")}, QStringLiteral("Bureau"));
    OutputScope scope = f.Scope();
    PrintDocument(scope, printers, 1);
    EXPECT_EQ(f.host.sendingTexts, QStringList{QStringLiteral("Impression en cours de 1 pages.")});
    EXPECT_EQ(f.host.sendingClosed, 0);
    EXPECT_TRUE(f.prompts.Asked().empty());
}

TEST_F(PrintScoreTest, ThePdfFileIsNamedInABoxOfItsOwn) {
    f.FillQuarters(4);
    FakePrinterService printers(f.display, f.draw);
    f.fileDialogs.saveAnswers << f.Path(QStringLiteral("sortie.pdf"));
    int closedWhenAsked = -1;
    f.prompts.WhenAsked = [&](const AskedPrompt&) { closedWhenAsked = f.host.sendingClosed; };
    OutputScope scope = f.Scope();
    PrintDocument(scope, printers, 1);
    ASSERT_EQ(f.prompts.Asked().size(), 1u);
    EXPECT_EQ(closedWhenAsked, 1);
}

TEST_F(PrintScoreTest, SeveralPrintersWithoutADefaultAskTheUserToChoose) {
    f.FillQuarters(4);
    FakePrinterService printers(f.display, f.draw);
    printers.Install({QStringLiteral("Atelier"), QStringLiteral("Bureau")});
    OutputScope scope = f.Scope();
    PrintDocument(scope, printers, 1);
    EXPECT_TRUE(printers.jobs.empty());
    EXPECT_EQ(f.host.sendingShown, 0);
    ASSERT_EQ(f.prompts.Asked().size(), 1u);
    EXPECT_TRUE(f.prompts.Asked()[0].text.contains(QStringLiteral("Configuration de l'impression")));
    EXPECT_EQ(f.host.configurationsShown, 1);
}

struct ChoiceCase {
    const char* name;
    QStringList installed;
    QString byDefault;
    QString chosen; // setting PrinterChoice
    QString used;   // empty: none
};

class PrinterChoiceTest : public PrintScoreTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PrinterChoiceTest, PicksThePrinter) {
    FakePrinterService printers(f.display, f.draw);
    printers.Install(GetParam().installed, GetParam().byDefault);
    f.settings.Set(PrinterChoice, GetParam().chosen);
    EXPECT_EQ(ChosenPrinter(f.settings, printers), GetParam().used);
}

INSTANTIATE_TEST_SUITE_P(
    Printers, PrinterChoiceTest,
    ::testing::Values(ChoiceCase{"NoneInstalled", {}, QString(), QString(), QString()},
                      ChoiceCase{"TheDefault", {"A", "B"}, "B", QString(), "B"},
                      ChoiceCase{"TheChosenOverTheDefault", {"A", "B"}, "B", "A", "A"},
                      ChoiceCase{"AChosenOneRemovedSinceGivesTheDefault", {"A", "B"}, "B", "Z", "B"},
                      ChoiceCase{"TheOnlyOne", {"A"}, QString(), QString(), "A"},
                      ChoiceCase{
                          "SeveralWithoutDefaultNorChoice", {"A", "B"}, QString(), QString(), QString()},
                      ChoiceCase{"SeveralWithoutDefaultButChosen", {"A", "B"}, QString(), "B", "B"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintScoreTest, TheJobIsNamedAfterTheTitleElseTheFileElseTheProgram) {
    FakePrinterService printers(f.display, f.draw);
    printers.Install({QStringLiteral("Bureau")}, QStringLiteral("Bureau"));
    f.FillQuarters(4);
    OutputScope scope = f.Scope();
    PrintDocument(scope, printers, 1);
    f.score.Partition[0] = PropertiesRecord(QString(), QStringLiteral("Auteur"), QString());
    f.core.CurrentFile = f.Path(QStringLiteral("When the Saints.bsl"));
    PrintDocument(scope, printers, 1);
    f.core.CurrentFile.clear();
    PrintDocument(scope, printers, 1);
    ASSERT_EQ(printers.jobs.size(), 3u);
    EXPECT_EQ(printers.jobs[0].second, QStringLiteral("Titre"));
    EXPECT_EQ(printers.jobs[1].second, QStringLiteral("When the Saints"));
    EXPECT_EQ(printers.jobs[2].second, QStringLiteral("Brisalto"));
}

TEST_F(PrintScoreTest, PdfThatCannotBeWrittenIsReported) {
    f.FillQuarters(4);
    FakePrinterService printers(f.display, f.draw);
    printers.failPdf = true;
    const QString path = f.Path(QStringLiteral("sortie.pdf"));
    f.fileDialogs.saveAnswers << path;
    OutputScope scope = f.Scope();
    PrintDocument(scope, printers, 1);
    ASSERT_EQ(f.prompts.Asked().size(), 1u);
    EXPECT_TRUE(
        f.prompts.Asked()[0].text.startsWith(QStringLiteral("Impossible de créer le fichier ") + path))
        << f.prompts.Asked()[0].text.toStdString();
}

} // namespace

namespace {

TEST(PrintScoreWithoutAScore, GivesOnePageWithItsFooter) {
    OutputFixture f;
    f.core.ScoreLoaded = false;
    f.draw.LastDrawnLine = -5;
    f.layout.LastLine = 40;
    RecordingPrinter printer(f.display, f.draw);
    OutputScope scope = f.Scope();
    ASSERT_TRUE(PrintScore(scope, 1, printer, false, 10));
    EXPECT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(f.draw.LastDrawnLine, 1);
    EXPECT_FALSE(printer.Footer(0).isEmpty());
}

} // namespace
