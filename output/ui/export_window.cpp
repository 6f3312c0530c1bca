// The bitmap export window's controls, limits and preview.
#include "output/ui/export_window.h"

#include "platform/qt/spin_scroll_bar.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

constexpr int kWidthTwips = 10320;
constexpr int kHeightTwips = 7140;
constexpr int kOpeningDelayMs = 10;

QLineEdit* ReadOnlyBox(QWidget* parent, const QString& tip) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setToolTip(tip);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(60);
    return box;
}

} // namespace

fExport::fExport(OutputScope scope, QWidget* mainWindow)
    : TiledWindow(mainWindow, QStringLiteral("Exportation en fichier image..."), kWidthTwips, kHeightTwips,
                  true, true),
      scope_(scope) {
    setObjectName(QStringLiteral("fExport"));
    pctHaut = new QWidget(this);
    pctHaut->setAutoFillBackground(true);
    QPalette border = pctHaut->palette();
    border.setColor(QPalette::Window, QColor(0xF4, 0xF7, 0xFC));
    pctHaut->setPalette(border);
    txtLignes = ReadOnlyBox(pctHaut, QStringLiteral("Nombre de lignes par image"));
    // Up gives one line more.
    scrLignes = new SpinScrollBar(pctHaut);
    scrLignes->setRange(0, kExportMaximumLines);
    scrLignes->setFixedHeight(24);
    txtLargeur = ReadOnlyBox(pctHaut, QStringLiteral("Largeur des images en Twips"));
    txtLargeur->setText(QString::number(kExportDefaultWidth));
    scrLargeur = new QScrollBar(Qt::Horizontal, pctHaut);
    scrLargeur->setRange(kExportMinimumWidth, kExportMaximumWidth);
    scrLargeur->setSingleStep(kExportWidthStep);
    scrLargeur->setPageStep(kExportWidthStep);
    scrLargeur->setFixedWidth(120);
    cmdAnnuler = new QPushButton(QStringLiteral("Annuler"), pctHaut);
    cmdAnnuler->setToolTip(QStringLiteral("Annuler l'exportation"));
    cmdExporter = new QPushButton(QStringLiteral("Exporter"), pctHaut);
    cmdExporter->setToolTip(QStringLiteral("Exporter le document"));
    auto* top = new QHBoxLayout(pctHaut);
    top->addWidget(new QLabel(QStringLiteral("Nombre de lignes par image :"), pctHaut));
    top->addWidget(txtLignes);
    top->addWidget(scrLignes);
    top->addSpacing(12);
    top->addWidget(new QLabel(QStringLiteral("Largeur des images :"), pctHaut));
    top->addWidget(txtLargeur);
    top->addWidget(scrLargeur);
    top->addStretch();
    top->addWidget(cmdAnnuler);
    top->addWidget(cmdExporter);

    fraApercu = new QFrame(this);
    fraApercu->setToolTip(QStringLiteral("Aperçu de l'image"));
    fraApercu->setAutoFillBackground(true);
    QPalette grey = fraApercu->palette();
    grey.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    fraApercu->setPalette(grey);
    pctExport = new PagePicture(fraApercu);
    pctExport->MoveTo(120, 120);

    connect(scrLargeur, &QScrollBar::valueChanged, this, [this](int value) { SetWidth(value); });
    connect(scrLignes, &QScrollBar::valueChanged, this, [this](int value) { SetLines(value); });
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] {
        CloseFromButton();
        scope_.host.SelectNote(2, true);
    });
    connect(cmdExporter, &QPushButton::clicked, this, [this] { Exporter(); });
    SetDefaultButton(cmdExporter);
    SetCancelButton(cmdAnnuler);
    tmrOuverture.setSingleShot(true);
    tmrOuverture.setInterval(kOpeningDelayMs);
    connect(&tmrOuverture, &QTimer::timeout, this, [this] { FinishOpening(); });
}

void fExport::Open() {
    scope_.core.EditFocus = false;
    ShowCentred();
    tmrOuverture.start();
}

void fExport::FinishOpening() {
    // Without a window manager a maximised window keeps its own size: take the screen's.
    if (const QScreen* screen = this->screen()) {
        setGeometry(screen->availableGeometry());
    }
    showMaximized();
    limits_ = ExportLimitsOf(width() * 15, height() * 15, scope_.display.LineHeight);
    limited_ = true;
    SetWidth(txtLargeur->text().toInt());
    scope_.display.FirstVisibleLine = 0;
    SetLines(limits_.largestLines);
}

void fExport::SetWidth(int width) {
    if (limited_ && width > limits_.largestWidth) {
        scope_.prompts.Beep();
        width = limits_.largestWidth;
    }
    width_ = width;
    txtLargeur->setText(QString::number(width));
    {
        const QSignalBlocker blocker(scrLargeur);
        scrLargeur->setValue(width);
    }
    RedrawPreview();
}

void fExport::SetLines(int lines) {
    if (limited_ && lines > limits_.largestLines) {
        scope_.prompts.Beep();
        lines = limits_.largestLines;
    }
    lines_ = std::max(0, lines);
    txtLignes->setText(QString::number(lines_));
    {
        const QSignalBlocker blocker(scrLignes);
        scrLignes->setValue(lines_);
    }
    RedrawPreview();
}

void fExport::RedrawPreview() {
    NullScoreViewShell shell;
    RedrawScope redraw = scope_.Redraw(shell);
    Surface& surface = pctExport->StartDrawing(width_, std::max(1, lines_ * scope_.display.LineHeight));
    RedrawScore(redraw, surface, true);
    pctExport->EndDrawing();
}

void fExport::Exporter() {
    pctHaut->hide();
    const bool done = ExporterCommand(scope_, canvas_, width_, lines_);
    pctHaut->show();
    if (done) {
        CloseFromButton();
    }
}

void fExport::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int top = pctHaut->sizeHint().height();
    pctHaut->setGeometry(0, 0, width(), top);
    fraApercu->setGeometry(0, top, width(), std::max(0, height() - TwipsToPixels(480)));
}

fExport* OpenExportWindow(OutputScope scope, QWidget* mainWindow) {
    scope.host.SaveBackup();
    if (auto* open = FindOpenWindow<fExport>(mainWindow, QStringLiteral("fExport"))) {
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* window = new fExport(scope, mainWindow);
    window->Open();
    return window;
}
