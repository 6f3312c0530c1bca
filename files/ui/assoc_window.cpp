// The window fAssoc of the first start.
#include "files/ui/assoc_window.h"

#include "files/ui/tiled_window.h"

#include <QVBoxLayout>

namespace {

constexpr int kCloseAfterMs = 1000;

} // namespace

fAssoc::fAssoc(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      lblMessage(new QLabel(QStringLiteral("Mise à jour du registre..."), this)) {
    setObjectName(QStringLiteral("fAssoc"));
    setWindowTitle(QStringLiteral("1er démarrage de Brisalto..."));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsToPixels(3195), TwipsToPixels(825));
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    QFont font = lblMessage->font();
    font.setBold(true);
    font.setPointSizeF(9.75);
    lblMessage->setFont(font);
    QPalette colours = lblMessage->palette();
    colours.setColor(QPalette::WindowText, colours.color(QPalette::Highlight));
    lblMessage->setPalette(colours);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage, 0, Qt::AlignCenter);
    tmrClose.setSingleShot(true);
    tmrClose.setInterval(kCloseAfterMs);
    connect(&tmrClose, &QTimer::timeout, this, &QWidget::close);
}

void fAssoc::Open() {
    show();
    raise();
    tmrClose.start();
}
