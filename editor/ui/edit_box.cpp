// The edit box widget: its picture, blink timer, focus events, keys and clicks.
#include "editor/ui/edit_box.h"

#include "app/application.h"
#include "app/render_scope_of.h"
#include "editor/edit_box_draw.h"
#include "editor/edit_box_focus.h"
#include "editor/note_entry.h"
#include "editor/score_click.h"
#include "platform/paint/qpainter_surface.h"
#include "platform/qt/qt_keys.h"
#include "render/redraw.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

constexpr double kTwips = QPainterSurface::kScreenUnitTwips;

int Pixels(int twips) {
    return static_cast<int>(std::lround(twips / kTwips));
}

int ButtonCode(Qt::MouseButton button) {
    return button == Qt::RightButton ? kRightButton : kLeftButton;
}

} // namespace

EditBox::EditBox(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
    setObjectName(QStringLiteral("pctEdit"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(Pixels(kEditBoxWidth), Pixels(kEditBoxHeight));
    Edit.setObjectName(QStringLiteral("Edit"));
    Edit.setInterval(kEditBlinkIntervalMs);
    connect(&Edit, &QTimer::timeout, this, [this] { EditBlinkTick(app_); });
    PaintBackground();
}

void EditBox::SetShown(bool shown) {
    if (shown == shown_) {
        return;
    }
    shown_ = shown;
    setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
    update();
}

void EditBox::PrepareImage() {
    const double ratio = devicePixelRatioF();
    if (image_.isNull() || image_.size() != size() * ratio) {
        image_ = QImage(size() * ratio, QImage::Format_RGB32);
        image_.setDevicePixelRatio(ratio);
    }
}

void EditBox::PaintNote() {
    PrepareImage();
    QPainter painter(&image_);
    QPainterSurface surface(painter, QSizeF(size()), kTwips, devicePixelRatioF());
    if (app_.settings) {
        NullScoreViewShell shell;
        const RedrawScope scope = RedrawScopeOf(app_, shell);
        DrawEditBox(scope.Drawing(), app_.editor.NoteBuffer, surface);
    } else {
        ClearEditBox(surface);
    }
    update();
}

void EditBox::PaintBackground() {
    PrepareImage();
    QPainter painter(&image_);
    QPainterSurface surface(painter, QSizeF(size()), kTwips, devicePixelRatioF());
    ClearEditBox(surface);
    update();
}

void EditBox::paintEvent(QPaintEvent*) {
    if (!shown_) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), image_);
}

void EditBox::keyPressEvent(QKeyEvent* event) {
    // The note entry acts when the key is released.
    event->accept();
}

void EditBox::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    // Without a score there is no note to enter.
    if (event->isAutoRepeat() || !app_.core.ScoreLoaded) {
        return;
    }
    const PlatformKey key = KeyFromQt(*event);
    EditBoxKeyUp(app_, key.KeyCode, key.Shift);
}

void EditBox::mouseReleaseEvent(QMouseEvent* event) {
    EditBoxMouseUp(app_, ButtonCode(event->button()));
}

void EditBox::focusInEvent(QFocusEvent*) {
    EditBoxGotFocus(app_.core);
}

void EditBox::focusOutEvent(QFocusEvent* event) {
    // A menu popping up keeps the keyboard for the note: its command is committed on the key's release.
    if (event->reason() != Qt::PopupFocusReason) {
        EditBoxLostFocus(app_.core);
    }
}

void EditBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        MainWindowLostFocus(app_.core);
    }
    QWidget::changeEvent(event);
}

bool EditBox::focusNextPrevChild(bool) {
    return false;
}
