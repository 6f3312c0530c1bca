// The full-screen window: laid out again for the screen's width at every paint, closed by a click or a key.
#include "render/ui/full_screen.h"

#include "platform/qt/qt_keys.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

constexpr int kScrollBarWidth = 17;

} // namespace

fFull::fFull(ScoreViewScope scope, ScoreViewShell& shell, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool),
      scope_(scope), shell_(shell), vscr(new QScrollBar(Qt::Vertical, this)) {
    setObjectName(QStringLiteral("fFull"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    vscr->setObjectName(QStringLiteral("vscr"));
    vscr->setPageStep(1);
    // The keyboard stays with the window, whose every key closes it.
    vscr->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
    connect(vscr, &QScrollBar::valueChanged, this, &fFull::Scrolled);
    scope_.core.EditFocus = false;
    CoverScreen();
}

void fFull::CoverScreen() {
    const QScreen* screen = this->screen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    if (geometry() != area) {
        setGeometry(area);
    }
    vscr->setGeometry(width() - kScrollBarWidth, 0, kScrollBarWidth, height());
}

void fFull::paintEvent(QPaintEvent* event) {
    const QRect changed = canvas_.Redraw(scope_, shell_, size(), devicePixelRatioF());
    if (!event->rect().contains(changed)) {
        update(changed);
    }
    {
        const QSignalBlocker blocker(vscr);
        vscr->setRange(0, std::max<int>(0, scope_.layout.ScrollMaximum));
        vscr->setValue(scope_.display.FirstVisibleLine);
    }
    QPainter painter(this);
    if (canvas_.Image().isNull()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    painter.drawImage(QPointF(0, 0), canvas_.Image());
}

void fFull::resizeEvent(QResizeEvent*) {
    CoverScreen();
}

void fFull::Scrolled(int value) {
    scope_.display.FirstVisibleLine = static_cast<int16_t>(value);
    update();
}

void fFull::mousePressEvent(QMouseEvent*) {
    close();
}

// Any key closes the window, and goes no further: the score behind it is not seen, so no key may edit
// it. Shift, Ctrl and the other modifiers wait for the key they go with.
void fFull::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (!IsModifierKey(event->key()))
        close();
}

void fFull::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
}

// The window's own keys come first: no shortcut of another window acts while it shows.
bool fFull::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void fFull::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closed();
    // The score view is laid out for its own width again.
    scope_.view.RedrawScore();
}

fFull* ShowFullScreen(ScoreViewScope scope, ScoreViewShell& shell) {
    scope.core.EditFocus = false;
    auto* window = new fFull(scope, shell);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    // The window takes the keyboard from the main window: keys must not reach the hidden score.
    window->raise();
    window->activateWindow();
    window->setFocus(Qt::ActiveWindowFocusReason);
    return window;
}
