// The print preview fPrintPreview: the pages printing would give, one at a time at full size, with the
// page buttons, the scroll bars, dragging, "Rafraichir", the configuration and printing.
#pragma once

#include "output/output_scope.h"
#include "output/preview_navigation.h"
#include "output/ui/page_picture.h"
#include "platform/printer.h"

#include <QTimer>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QScrollBar;

class fPrintPreview : public QWidget {
public:
    fPrintPreview(OutputScope scope, PrinterService& printers, QWidget* mainWindow);

    // The opening steps: counts the pages (up to 10), then shows page 1 ten milliseconds later.
    void Open();
    // Draws page p on its picture and shows it, with the label and the page buttons.
    void Render();
    const PreviewPages& Pages() const { return pages_; }
    PagePicture* CurrentPicture() const { return pctTab[pages_.current]; }

    QWidget* pctOutils;
    QPushButton* cmdFermer;
    QLabel* lblPage;
    QPushButton* cmdPrécédente;
    QPushButton* cmdRafraichir;
    QPushButton* cmdSuivante;
    QPushButton* cmdConfiguration;
    QPushButton* cmdImprimer;
    QWidget* pctFond;
    // The part of pctFond the pages show in, left of and above the scroll bars.
    QWidget* pctVue;
    QScrollBar* hScroll;
    QScrollBar* vScroll;
    std::array<PagePicture*, kPreviewPageLimit + 1> pctTab{};
    QTimer tmrOuverture;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ArrangePanels();
    void RenderPage(int p);

    OutputScope scope_;
    PrinterService& printers_;
    PageSize page_;
    PreviewPages pages_;
    bool closed_ = false;
};

// Opens the preview over `mainWindow`, or brings the open one to the front.
fPrintPreview* OpenPrintPreview(OutputScope scope, PrinterService& printers, QWidget* mainWindow);
