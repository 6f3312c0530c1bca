// The edit box widget: its picture, blink timer, focus events, keys and clicks.
#include "editor/ui/edit_box.h"

#include "core/app_state.h"
#include "editor/edit_box_draw.h"
#include "editor/edit_box_focus.h"
#include "editor/note_entry.h"
#include "editor/score_click.h"
#include "platform/paint/qpainter_surface.h"
#include "platform/qt/qt_keys.h"
#include "render/zoom.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

int Pixels(int twips, double unitTwips) {
    return static_cast<int>(std::lround(twips / unitTwips));
}

int ButtonCode(Qt::MouseButton button) {
    return button == Qt::RightButton ? kRightButton : kLeftButton;
}

} // namespace

EditBox::EditBox(EditorScope& scope, DrawingScope drawing, QWidget* parent)
    : QWidget(parent), scope_(scope), drawing_(drawing) {
    setObjectName(QStringLiteral("pctEdit"));
    setFocusPolicy(Qt::StrongFocus);
    FitToZoom();
    Edit.setObjectName(QStringLiteral("Edit"));
    Edit.setInterval(kEditBlinkIntervalMs);
    connect(&Edit, &QTimer::timeout, this, [this] { EditBlinkTick(scope_); });
    // Hidden until a note is selected: there is no score before that.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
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

double EditBox::UnitTwips() const {
    return ZoomedTwipsPerPixel(scope_.display.ZoomPercent);
}

void EditBox::FitToZoom() {
    const QSize size(Pixels(kEditBoxWidth, UnitTwips()), Pixels(kEditBoxHeight, UnitTwips()));
    if (size != this->size() || minimumSize() != size) {
        setFixedSize(size);
    }
}

void EditBox::PrepareImage() {
    FitToZoom();
    const double ratio = devicePixelRatioF();
    if (image_.isNull() || image_.size() != size() * ratio) {
        image_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(ratio);
    }
}

void EditBox::PaintNote() {
    PrepareImage();
    const NoteBufferRecord& buffer = scope_.editor.NoteBuffer;
    if (EditBoxSeesThrough(drawing_, buffer, drawing_.score.CurrentNote)) {
        image_.fill(SeeThroughColor(kEditBoxColor));
        update();
        return;
    }
    QPainter painter(&image_);
    QPainterSurface surface(painter, QSizeF(size()), UnitTwips(), devicePixelRatioF());
    DrawEditBox(drawing_, buffer, surface);
    update();
}

void EditBox::PaintBackground() {
    PrepareImage();
    QPainter painter(&image_);
    QPainterSurface surface(painter, QSizeF(size()), UnitTwips(), devicePixelRatioF());
    ClearEditBox(surface);
    update();
}

void EditBox::paintEvent(QPaintEvent*) {
    // Without a score there is no note to show, whoever asked for the box.
    if (!shown_ || !scope_.core.ScoreLoaded) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), image_);
}

// The note entry acts on the press, and again on each press a held key repeats. A release means nothing:
// the press of that key may have gone to a dialog or a menu that has closed since (the Enter that
// closes the save dialog), and acting on it would enter a note nobody typed.
void EditBox::keyPressEvent(QKeyEvent* event) {
    event->accept();
    // Without a score there is no note to enter.
    // Shift, Ctrl and Alt pressed alone enter nothing: Ctrl before the Z of Ctrl+Z would otherwise commit
    // the note, and its undo copy with it.
    if (!scope_.core.ScoreLoaded || IsModifierKey(event->key())) {
        return;
    }
    const PlatformKey key = KeyFromQt(*event);
    EditBoxKeyDown(scope_, key.KeyCode, key.Shift, event->isAutoRepeat());
}

void EditBox::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
}

void EditBox::mouseReleaseEvent(QMouseEvent* event) {
    EditBoxMouseUp(scope_.cursor, ButtonCode(event->button()));
}

void EditBox::focusInEvent(QFocusEvent*) {
    EditBoxGotFocus(scope_.core);
}

void EditBox::focusOutEvent(QFocusEvent* event) {
    // A menu popping up, and the menu bar that keeps the keyboard after Escape closed a menu, leave the
    // keyboard to the note: the edit box takes it back when the menu closes.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason && !AMenuIsActive()) {
        EditBoxLostFocus(scope_.core);
    }
}

void EditBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !AMenuIsActive()) {
        MainWindowLostFocus(scope_.core);
    }
    QWidget::changeEvent(event);
}

// Some window systems make a menu the active window while it is open, and tell so late, once it may
// have closed: that is no loss of the keyboard either.
bool EditBox::AMenuIsActive() {
    const QWidget* active = QApplication::activeWindow();
    return QApplication::activePopupWidget() || (active && active->windowType() == Qt::Popup);
}

bool EditBox::focusNextPrevChild(bool) {
    return false;
}
