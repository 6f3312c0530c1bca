// The print preview's panels, pages and commands.
#include "output/ui/print_preview.h"

#include "files/ui/tiled_window.h"
#include "output/print_commands.h"
#include "output/print_score.h"
#include "output/ui/printer_dialog.h"
#include "platform/qt/window_keys.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr int kOpeningDelayMs = 10;

} // namespace

fPrintPreview::fPrintPreview(OutputScope scope, PrinterService& printers, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), scope_(scope), printers_(printers),
      page_(ChosenPageSize(scope.settings, printers)) {
    setObjectName(QStringLiteral("fPrintPreview"));
    setWindowTitle(QStringLiteral("Aperçu avant impression"));
    setAttribute(Qt::WA_DeleteOnClose);
    pctOutils = new QWidget(this);
    cmdFermer = new QPushButton(QStringLiteral("Fermer"), pctOutils);
    lblPage = new QLabel(QStringLiteral("Page 1 / 1"), pctOutils);
    cmdPrécédente = new QPushButton(QStringLiteral("Page précédente"), pctOutils);
    cmdRafraichir = new QPushButton(QStringLiteral("Rafraichir"), pctOutils);
    cmdSuivante = new QPushButton(QStringLiteral("Page suivante"), pctOutils);
    cmdConfiguration = new QPushButton(QStringLiteral("Configuration"), pctOutils);
    cmdImprimer = new QPushButton(QStringLiteral("Imprimer"), pctOutils);
    auto* tools = new QHBoxLayout(pctOutils);
    tools->setContentsMargins(4, 2, 4, 2);
    for (QWidget* control : {static_cast<QWidget*>(cmdFermer), static_cast<QWidget*>(lblPage),
                             static_cast<QWidget*>(cmdPrécédente), static_cast<QWidget*>(cmdRafraichir),
                             static_cast<QWidget*>(cmdSuivante), static_cast<QWidget*>(cmdConfiguration)}) {
        tools->addWidget(control);
    }
    tools->addStretch();
    tools->addWidget(cmdImprimer);

    pctFond = new QWidget(this);
    pctFond->setAutoFillBackground(true);
    QPalette workspace = pctFond->palette();
    workspace.setColor(QPalette::Window, QColor(0xAB, 0xAB, 0xAB));
    pctFond->setPalette(workspace);
    // The pages show within the area the scroll bars frame, never under or past them.
    pctVue = new QWidget(pctFond);
    pctVue->setObjectName(QStringLiteral("pctVue"));
    for (int p = 0; p <= kPreviewPageLimit; ++p) {
        pctTab[p] = new PagePicture(pctVue, true);
        pctTab[p]->setObjectName(QStringLiteral("pctTab%1").arg(p));
        pctTab[p]->hide();
    }
    hScroll = new QScrollBar(Qt::Horizontal, pctFond);
    vScroll = new QScrollBar(Qt::Vertical, pctFond);
    hScroll->setRange(0, PreviewScrollMaximum(page_.width));
    vScroll->setRange(0, PreviewScrollMaximum(page_.height));

    connect(cmdFermer, &QPushButton::clicked, this, [this] { close(); });
    CancelOnEscape(this);
    connect(cmdSuivante, &QPushButton::clicked, this, [this] {
        pages_.Next();
        Render();
    });
    connect(cmdPrécédente, &QPushButton::clicked, this, [this] {
        pages_.Previous();
        Render();
    });
    connect(cmdRafraichir, &QPushButton::clicked, this, [this] { Render(); });
    connect(cmdConfiguration, &QPushButton::clicked, this,
            [this] { OpenPrinterDialog(scope_, printers_, parentWidget()); });
    connect(cmdImprimer, &QPushButton::clicked, this, [this] { MenuImprimer(scope_, printers_); });
    connect(vScroll, &QScrollBar::valueChanged, this, [this](int value) {
        PagePicture* page = CurrentPicture();
        page->MoveTo(page->LeftTwips(), PreviewPageOffset(value));
    });
    connect(hScroll, &QScrollBar::valueChanged, this, [this](int value) {
        PagePicture* page = CurrentPicture();
        page->MoveTo(PreviewPageOffset(value), page->TopTwips());
    });
    tmrOuverture.setSingleShot(true);
    tmrOuverture.setInterval(kOpeningDelayMs);
    connect(&tmrOuverture, &QTimer::timeout, this, [this] {
        pages_.current = 1;
        Render();
    });
}

void fPrintPreview::Open() {
    scope_.core.EditFocus = false;
    showMaximized();
    // The preview takes the keyboard: its Escape closes it.
    raise();
    activateWindow();
    pages_.current = kPreviewPageLimit;
    pages_.count = kPreviewPageLimit;
    RenderPage(kPreviewPageLimit);
    pages_.count = std::clamp<int>(scope_.draw.LastDrawnLine, 1, kPreviewPageLimit);
    pages_.current = pages_.count;
    scope_.draw.LastDrawnLine = 0;
    tmrOuverture.start();
}

void fPrintPreview::ArrangePanels() {
    const int width = std::max(0, this->width() - TwipsToPixels(400));
    const int height = std::max(0, this->height() - TwipsToPixels(1050));
    pctOutils->setGeometry(0, 0, width, pctOutils->sizeHint().height());
    pctFond->setGeometry(0, pctOutils->height(), width, height);
    const int bar = vScroll->sizeHint().width();
    vScroll->setGeometry(width - TwipsToPixels(60) - bar, 0, bar, std::max(0, height - TwipsToPixels(315)));
    const int barHeight = hScroll->sizeHint().height();
    hScroll->setGeometry(0, height - TwipsToPixels(60) - barHeight, std::max(0, width - TwipsToPixels(60)),
                         barHeight);
    pctVue->setGeometry(0, 0, vScroll->x(), hScroll->y());
}

void fPrintPreview::RenderPage(int p) {
    ArrangePanels();
    for (PagePicture* picture : pctTab) {
        picture->MoveTo(kPreviewPageOrigin, kPreviewPageOrigin);
        picture->hide();
    }
    PagePicture* picture = pctTab[p];
    Surface& surface = picture->StartDrawing(page_.width, page_.height);
    PicturePrintTarget target(surface);
    PrintScore(scope_, 1, target, true, p);
    picture->EndDrawing();
    picture->show();
    hScroll->raise();
    vScroll->raise();
    hScroll->setValue(0);
    vScroll->setValue(0);
}

void fPrintPreview::Render() {
    RenderPage(pages_.current);
    lblPage->setText(pages_.Label());
    cmdSuivante->setEnabled(pages_.NextEnabled());
    cmdPrécédente->setEnabled(pages_.PreviousEnabled());
}

void fPrintPreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ArrangePanels();
}

void fPrintPreview::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
        tmrOuverture.stop();
        scope_.host.RedrawScoreView();
        scope_.core.EditFocus = true;
    }
    event->accept();
}

fPrintPreview* OpenPrintPreview(OutputScope scope, PrinterService& printers, QWidget* mainWindow) {
    if (mainWindow) {
        for (auto* open : mainWindow->findChildren<fPrintPreview*>(QStringLiteral("fPrintPreview"),
                                                                   Qt::FindDirectChildrenOnly)) {
            if (open->isVisible()) {
                open->raise();
                open->activateWindow();
                return open;
            }
        }
    }
    auto* window = new fPrintPreview(scope, printers, mainWindow);
    window->Open();
    return window;
}
