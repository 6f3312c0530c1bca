// The small windows' common frame: placement, the tiled background and the close that runs once.
#include "files/ui/tiled_window.h"

#include "platform/paint/qpainter_surface.h"
#include "render/tile_background.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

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

void TiledWindow::SetDefaultButton(QPushButton* button) {
    if (defaultButton_)
        defaultButton_->setDefault(false);
    defaultButton_ = button;
    if (button)
        button->setDefault(true);
}

void TiledWindow::SetCancelButton(QPushButton* button) {
    cancelButton_ = button;
}

// The boxes and lists of the window leave Enter and Escape to it; outside a QDialog no button takes them
// itself.
void TiledWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        if (cancelButton_ && cancelButton_->isEnabled() && cancelButton_->isVisible())
            cancelButton_->click();
        else
            close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* button = focused && isAncestorOf(focused) ? focused : defaultButton_.data();
        if (button && button->isEnabled() && button->isVisible()) {
            button->click();
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
