// The small windows' common frame: placement, the tiled background and the close that runs once.
#include "files/ui/tiled_window.h"

#include "platform/paint/qpainter_surface.h"
#include "render/tile_background.h"

#include <QCloseEvent>
#include <QPainter>

TiledWindow::TiledWindow(QWidget* mainWindow, const QString& caption, int twipsWidth, int twipsHeight,
                         bool sizable, bool tool)
    : QWidget(mainWindow, (tool ? Qt::Tool : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint) {
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    const QSize size(TwipsToPixels(twipsWidth), TwipsToPixels(twipsHeight));
    if (sizable) {
        resize(size);
    } else {
        setFixedSize(size);
    }
}

void TiledWindow::ShowCentred() {
    if (const QWidget* main = parentWidget()) {
        const QRect frame = main->frameGeometry();
        move(frame.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
}

void TiledWindow::CloseFromButton() {
    byButton_ = true;
    close();
}

void TiledWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPainterSurface surface(painter, QSizeF(width(), height()), QPainterSurface::kScreenUnitTwips,
                            devicePixelRatioF());
    TileBackground(surface);
}

void TiledWindow::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        closing_ = true;
        Closed(byButton_);
        if (AfterClose) {
            AfterClose();
        }
    }
    event->accept();
}
