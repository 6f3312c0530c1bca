// The edit box widget: its picture, blink timer, focus events, keys and clicks.
#include "editor/ui/edit_box.h"

#include "core/app_state.h"
#include "editor/edit_box_draw.h"
#include "editor/edit_box_focus.h"
#include "editor/note_entry.h"
#include "editor/score_click.h"
#include "platform/paint/qpainter_surface.h"
#include "platform/qt/qt_keys.h"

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

EditBox::EditBox(EditorScopeSource scope, DrawingScopeSource drawing, QWidget* parent)
    : QWidget(parent), scope_(std::move(scope)), drawing_(std::move(drawing)) {
    setObjectName(QStringLiteral("pctEdit"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(Pixels(kEditBoxWidth), Pixels(kEditBoxHeight));
    Edit.setObjectName(QStringLiteral("Edit"));
    Edit.setInterval(kEditBlinkIntervalMs);
    connect(&Edit, &QTimer::timeout, this, [this] { EditBlinkTick(scope_()); });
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
    // NOTE: without the settings there is nothing to draw with: the box shows its background.
    if (const std::optional<DrawingScope> drawing = drawing_()) {
        DrawEditBox(*drawing, scope_().editor.NoteBuffer, surface);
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
    const EditorScope scope = scope_();
    if (event->isAutoRepeat() || !scope.core.ScoreLoaded) {
        return;
    }
    const PlatformKey key = KeyFromQt(*event);
    EditBoxKeyUp(scope, key.KeyCode, key.Shift);
}

void EditBox::mouseReleaseEvent(QMouseEvent* event) {
    EditBoxMouseUp(scope_(), ButtonCode(event->button()));
}

void EditBox::focusInEvent(QFocusEvent*) {
    EditBoxGotFocus(scope_().core);
}

void EditBox::focusOutEvent(QFocusEvent* event) {
    // A menu popping up keeps the keyboard for the note: its command is committed on the key's release.
    if (event->reason() != Qt::PopupFocusReason) {
        EditBoxLostFocus(scope_().core);
    }
}

void EditBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        MainWindowLostFocus(scope_().core);
    }
    QWidget::changeEvent(event);
}

bool EditBox::focusNextPrevChild(bool) {
    return false;
}
