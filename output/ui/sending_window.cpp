// The sending window's label and its timed close.
#include "output/ui/sending_window.h"

#include "core/app_state.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kWidthTwips = 4695;
constexpr int kHeightTwips = 990;
constexpr int kCloseAfterMs = 4000;

} // namespace

fEnvoiPrinter::fEnvoiPrinter(CoreState& core, QWidget* mainWindow)
    : TiledWindow(mainWindow, QStringLiteral("Impression"), kWidthTwips, kHeightTwips, false, true),
      core_(core) {
    setObjectName(QStringLiteral("fEnvoiPrinter"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    lblEnvoi = new QLabel(QStringLiteral("Envoi des données à l'imprimante..."), this);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    lblEnvoi->setFont(font);
    lblEnvoi->setForegroundRole(QPalette::Highlight);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblEnvoi, 0, Qt::AlignCenter);
    tmrFermer.setSingleShot(true);
    // A coarse timer may fire up to a twentieth early.
    tmrFermer.setTimerType(Qt::PreciseTimer);
    tmrFermer.setInterval(kCloseAfterMs);
    connect(&tmrFermer, &QTimer::timeout, this, [this] { CloseFromButton(); });
}

void fEnvoiPrinter::Open() {
    core_.EditFocus = false;
    ShowCentred();
    tmrFermer.start();
}

void fEnvoiPrinter::SetText(const QString& text) {
    lblEnvoi->setText(text);
}
