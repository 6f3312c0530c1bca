// The preview, print configuration, sending and bitmap export windows offscreen: page counts and
// buttons, dragging, refreshing, the stored quality, copies printed to a PDF file, the export limits.
#include "output/ui/export_window.h"
#include "output/ui/print_preview.h"
#include "output/ui/printer_dialog.h"
#include "output/ui/sending_window.h"
#include "output_fixture.h"
#include "platform/paint/paged_printer.h"
#include "support/qt_print.h"
#include "support/ui/spin_steps.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The system without a printer: the PDF files are the real ones.
class PdfOnlyPrinters : public PrinterService {
public:
    QStringList PrinterNames() const override { return {}; }
    QString DefaultPrinterName() const override { return QString(); }
    PageSize PageSizeOf(const QString&) const override { return kPdfPageSize; }
    std::unique_ptr<Printer> OpenPrinter(const QString&, const QString&) override { return nullptr; }
    std::unique_ptr<Printer> OpenPdfFile(const QString& path) override {
        return std::make_unique<PdfPrinter>(path, DefaultFileWriter());
    }
};

// Quarter notes for this many pages of the A4 sheet with the print margins of the fixture: six text lines
// a page, the heading taking the first, twelve quarters a staff line.
int QuartersForPages(int pages) {
    return (pages * 6 - 1 - 2) * 12;
}

class PreviewTest : public ::testing::Test {
protected:
    fPrintPreview* OpenPreview(int quarters) {
        f.FillQuarters(quarters);
        auto* window = new fPrintPreview(f.Scope(), printers, nullptr);
        window->Open();
        // The first page is shown ten milliseconds after opening; a loaded machine may take longer.
        EXPECT_TRUE(QTest::qWaitFor([window] { return !window->tmrOuverture.isActive(); }, 30000));
        return window;
    }
    ~PreviewTest() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (dynamic_cast<fPrintPreview*>(w)) {
                w->close();
            }
        }
        QApplication::processEvents();
    }

    OutputFixture f;
    PdfOnlyPrinters printers;
};

TEST_F(PreviewTest, ThreePagesFromTheFirstToTheLast) {
    fPrintPreview* window = OpenPreview(QuartersForPages(3));
    EXPECT_EQ(window->Pages().count, 3);
    EXPECT_EQ(window->lblPage->text(), QStringLiteral("Page 1 / 3"));
    EXPECT_FALSE(window->cmdPrécédente->isEnabled());
    EXPECT_TRUE(window->cmdSuivante->isEnabled());
    EXPECT_TRUE(window->pctTab[1]->isVisible());
    QTest::mouseClick(window->cmdSuivante, Qt::LeftButton);
    QTest::mouseClick(window->cmdSuivante, Qt::LeftButton);
    EXPECT_EQ(window->lblPage->text(), QStringLiteral("Page 3 / 3"));
    EXPECT_FALSE(window->cmdSuivante->isEnabled());
    EXPECT_TRUE(window->cmdPrécédente->isEnabled());
    EXPECT_TRUE(window->pctTab[3]->isVisible());
    EXPECT_FALSE(window->pctTab[1]->isVisible());
    EXPECT_EQ(f.draw.LastDrawnLine, 3);
}

TEST_F(PreviewTest, FourteenPagesShowTenAtMost) {
    fPrintPreview* window = OpenPreview(QuartersForPages(14));
    EXPECT_EQ(window->Pages().count, 10);
    for (int i = 0; i < 12; ++i) {
        window->cmdSuivante->click();
    }
    EXPECT_EQ(window->lblPage->text(), QStringLiteral("Page 10 / 10"));
    EXPECT_FALSE(window->cmdSuivante->isEnabled());
}

TEST_F(PreviewTest, PagesAreThePrinterSheetAtScreenScale) {
    fPrintPreview* window = OpenPreview(20);
    const QImage& page = window->CurrentPicture()->Drawing();
    EXPECT_EQ(page.width(), 794);   // 11906 / 15
    EXPECT_EQ(page.height(), 1123); // 16838 / 15
    EXPECT_EQ(window->CurrentPicture()->LeftTwips(), 100);
    EXPECT_EQ(window->vScroll->maximum(), 20);
    EXPECT_EQ(window->hScroll->maximum(), 15);
}

TEST_F(PreviewTest, DraggingMovesThePageByTheDistanceDragged) {
    fPrintPreview* window = OpenPreview(20);
    PagePicture* page = window->CurrentPicture();
    const int left = page->LeftTwips();
    const int top = page->TopTwips();
    // 40 pixels up and 20 to the left: 600 and 300 twips.
    QTest::mousePress(page, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(80, 60));
    EXPECT_EQ(page->LeftTwips(), left - 300);
    EXPECT_EQ(page->TopTwips(), top - 600);
    window->vScroll->setValue(3);
    EXPECT_EQ(page->TopTwips(), 100 - 1500);
}

TEST_F(PreviewTest, RafraichirShowsNewMargins) {
    fPrintPreview* window = OpenPreview(20);
    const QImage before = window->CurrentPicture()->Drawing();
    f.settings.Set(PrintLeftMargin, QStringLiteral("3000"));
    QTest::mouseClick(window->cmdRafraichir, Qt::LeftButton);
    const QImage after = window->CurrentPicture()->Drawing();
    // The clef moved right by 2000 twips: the left part of the first staff is blank now.
    const auto inkAt = [](const QImage& image, int x0, int x1, int y0, int y1) {
        int ink = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                ink += qGray(image.pixel(x, y)) < 128;
        return ink;
    };
    const int staffTop = (1000 + 2300) / 15;
    EXPECT_GT(inkAt(before, 70, 190, staffTop, staffTop + 70), 100);
    EXPECT_EQ(inkAt(after, 70, 190, staffTop, staffTop + 70), 0);
    EXPECT_EQ(f.display.LeftMargin, 300);
}

TEST_F(PreviewTest, ClosingRedrawsTheScoreViewAndGivesTheKeyboardBack) {
    fPrintPreview* window = OpenPreview(20);
    EXPECT_FALSE(f.core.EditFocus);
    QTest::mouseClick(window->cmdFermer, Qt::LeftButton);
    EXPECT_EQ(f.host.redraws, 1);
    EXPECT_TRUE(f.core.EditFocus);
}

// pdfinfo's page count, -1 when it cannot read one.
int PdfPages(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(60000);
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PdfText(const QString& pdf) {
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished(60000);
    return QString::fromUtf8(text.readAllStandardOutput());
}

class PrinterDialogTest : public ::testing::Test {
protected:
    fPrinter* Open() {
        auto* dialog = new fPrinter(f.Scope(), printers, nullptr);
        dialog->Open();
        return dialog;
    }
    OutputFixture f;
    PdfOnlyPrinters printers;
};

TEST_F(PrinterDialogTest, OpensWithTheSettingsAndStoresTheDraftQuality) {
    f.settings.Set(PrintTopMargin, QStringLiteral("1234"));
    fPrinter* dialog = Open();
    EXPECT_FALSE(f.core.EditFocus);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Configuration de l'impression"));
    EXPECT_EQ(dialog->txtHaut->text(), QStringLiteral("1234"));
    EXPECT_EQ(dialog->cmbQualité->currentText(), QStringLiteral("Haute résolution"));
    EXPECT_EQ(dialog->txtCopies->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog->cmdAnnuler->toolTip(), QStringLiteral("Annuler l'impression"));
    dialog->cmbQualité->setCurrentText(QStringLiteral("Broullion"));
    QTest::mouseClick(dialog->cmdValider, Qt::LeftButton);
    EXPECT_EQ(f.settings.Value(PrintQuality), QStringLiteral("-1"));
    fPrinter* again = Open();
    EXPECT_EQ(again->cmbQualité->currentText(), QStringLiteral("Broullion"));
    again->close();
}

TEST_F(PrinterDialogTest, AnnulerSavesNothing) {
    fPrinter* dialog = Open();
    dialog->txtHaut->setText(QStringLiteral("99"));
    QTest::mouseClick(dialog->cmdAnnuler, Qt::LeftButton);
    EXPECT_TRUE(f.settings.Changes().empty());
}

TEST_F(PrinterDialogTest, TwoCopiesGoToThePdfFileTwice) {
    f.FillQuarters(QuartersForPages(2));
    const QString one = f.Path(QStringLiteral("un.pdf"));
    const QString two = f.Path(QStringLiteral("deux.pdf"));
    f.fileDialogs.saveAnswers << one << two;
    fPrinter* dialog = Open();
    QTest::mouseClick(dialog->cmdImprimer, Qt::LeftButton);
    dialog = Open();
    dialog->txtCopies->setText(QStringLiteral("2"));
    QTest::mouseClick(dialog->cmdImprimer, Qt::LeftButton);
    ASSERT_EQ(PdfPages(one), 2);
    EXPECT_EQ(PdfPages(two), 4);
    EXPECT_EQ(PdfText(two).count(QStringLiteral("Auteur - Titre. Page 1")), 2);
    EXPECT_EQ(PdfText(two).count(QStringLiteral("Auteur - Titre. Page 2")), 2);
    ASSERT_EQ(f.prompts.Asked().size(), 2u);
    EXPECT_TRUE(f.prompts.Asked()[1].text.contains(two));
    EXPECT_EQ(f.host.sendingTexts.last(), QStringLiteral("Impression en cours de 2 pages."));
}

TEST_F(PrinterDialogTest, CopiesThatAreNotANumberSaveButPrintNothing) {
    f.FillQuarters(4);
    fPrinter* dialog = Open();
    dialog->txtCopies->setText(QStringLiteral("deux"));
    dialog->txtBas->setText(QStringLiteral("800"));
    QTest::mouseClick(dialog->cmdImprimer, Qt::LeftButton);
    EXPECT_EQ(f.settings.Value(PrintBottomMargin), QStringLiteral("800"));
    EXPECT_TRUE(f.fileDialogs.saveRequests.empty());
    EXPECT_EQ(f.host.sendingShown, 0);
}

TEST(SendingWindow, TellsAndClosesAfterFourSeconds) {
    CoreState core;
    QPointer<fEnvoiPrinter> window = new fEnvoiPrinter(core, nullptr);
    QElapsedTimer clock;
    clock.start();
    window->Open();
    EXPECT_FALSE(core.EditFocus);
    EXPECT_EQ(window->lblEnvoi->text(), QStringLiteral("Envoi des données à l'imprimante..."));
    EXPECT_TRUE(window->lblEnvoi->font().bold());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&window] { return window.isNull(); }, 30000));
    // Never before the four seconds; a loaded machine may take a little longer.
    EXPECT_GE(clock.elapsed(), 3990);
}

class ExportWindowTest : public ::testing::Test {
protected:
    ExportWindowTest() {
        f.FillQuarters(40);
        window = new fExport(f.Scope(), nullptr);
        window->Open();
        window->FinishOpening();
        window->tmrOuverture.stop();
    }
    ~ExportWindowTest() override { window->close(); }
    OutputFixture f;
    fExport* window;
};

TEST_F(ExportWindowTest, OpensWithTheDefaultWidthAndAsManyLinesAsFit) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Exportation en fichier image..."));
    EXPECT_EQ(window->txtLargeur->text(), QStringLiteral("10000"));
    EXPECT_EQ(window->Lines(), window->Limits().largestLines);
    EXPECT_EQ(window->txtLignes->text(), QString::number(window->Limits().largestLines));
    EXPECT_EQ(window->pctExport->Drawing().width(), 667);
    EXPECT_EQ(window->pctExport->Drawing().height(), (window->Lines() * 2300 + 14) / 15);
    EXPECT_EQ(f.display.FirstVisibleLine, 0);
}

TEST_F(ExportWindowTest, WidthPastTheLargestBeepsAndKeepsTheLargest) {
    const int largest = window->Limits().largestWidth;
    ASSERT_LT(largest, kExportMaximumWidth);
    window->scrLargeur->setValue(kExportMaximumWidth);
    EXPECT_EQ(f.prompts.Beeps(), 1);
    EXPECT_EQ(window->txtLargeur->text(), QString::number(largest));
    EXPECT_EQ(window->Width(), largest);
    window->scrLargeur->setValue(6000);
    EXPECT_EQ(window->txtLargeur->text(), QStringLiteral("6000"));
    EXPECT_EQ(window->pctExport->Drawing().width(), 400);
}

TEST_F(ExportWindowTest, LinesPastTheLargestBeepAndKeepTheLargest) {
    const int largest = window->Limits().largestLines;
    window->scrLignes->setValue(largest + 1);
    EXPECT_EQ(f.prompts.Beeps(), largest + 1 <= kExportMaximumLines ? 1 : 0);
    EXPECT_EQ(window->Lines(), std::min(largest, kExportMaximumLines));
    window->scrLignes->setValue(1);
    EXPECT_EQ(window->pctExport->Drawing().height(), (2300 + 14) / 15);
}

// The line count spins like a spin button: the step pointing up gives one line more per picture.
class ExportLinesSpin : public ExportWindowTest, public testing::WithParamInterface<SpinStep> {};

TEST_P(ExportLinesSpin, MovesTheCountTheWayTheStepPoints) {
    ASSERT_GE(window->Limits().largestLines, 3);
    window->scrLignes->setValue(2);
    ASSERT_EQ(window->txtLignes->text(), QStringLiteral("2"));
    TakeSpinStep(*window->scrLignes, GetParam());
    EXPECT_EQ(window->txtLignes->text(), QString::number(2 + SpinStepDirection(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Steps, ExportLinesSpin, testing::ValuesIn(kSpinSteps),
                         [](const auto& info) { return SpinStepName(info.param); });

TEST_F(ExportWindowTest, CancelledSaveDialogKeepsTheWindowOpen) {
    QTest::mouseClick(window->cmdExporter, Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(f.core.SaveCancelled);
}

} // namespace
