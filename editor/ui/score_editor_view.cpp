// The score view and its edit box wired to the cursor logic.
#include "editor/ui/score_editor_view.h"

#include "editor/mouse_selection.h"
#include "editor/range_frame.h"
#include "editor/score_click.h"
#include "editor/ui/edit_box.h"
#include "editor/ui/range_frame_shape.h"
#include "render/ui/score_view.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <cmath>

ScoreEditorView::ScoreEditorView(EditorScope& scope, DrawingScope drawing, ScoreView* view, QObject* parent)
    : QObject(parent), scope_(scope), pctTab(view), pctEdit(new EditBox(scope, drawing, pctTab)),
      shpJouée(new PlayedNoteBox(scope, drawing, pctTab)), selectionFrames_{new RangeFrameShape(pctTab),
                                                                            new RangeFrameShape(pctTab)} {
    pctTab->SetEditBox(pctEdit);
    pctTab->installEventFilter(this);
    pctEdit->installEventFilter(this);
}

ScoreEditorView::~ScoreEditorView() {
    // A view nobody placed is still ours.
    if (pctTab && !pctTab->parent()) {
        delete pctTab;
    }
}

bool ScoreEditorView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pctEdit)
        return EditBoxMouseEvent(event);
    if (watched != pctTab)
        return QObject::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        MousePressed(*mouse);
        break;
    case QEvent::MouseMove:
        MouseMoved(*mouse);
        break;
    case QEvent::MouseButtonRelease:
        MouseReleased(*mouse);
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// A drag may start on the cursor's note, under the edit box: the box passes it on in the view's
// coordinates. A release that ends no drag is the box's own.
bool ScoreEditorView::EditBoxMouseEvent(QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPointF place = pctEdit->mapTo(pctTab, mouse->position());
    const QMouseEvent moved(type, place, mouse->globalPosition(), mouse->button(), mouse->buttons(),
                            mouse->modifiers());
    if (type == QEvent::MouseButtonPress)
        MousePressed(moved);
    else if (type == QEvent::MouseMove)
        MouseMoved(moved);
    else if (dragged_) {
        MouseReleased(moved);
        return true;
    } else
        dragAnchor_ = 0;
    return false;
}

// The left button held down on a note may start a drag over the notes.
void ScoreEditorView::MousePressed(const QMouseEvent& mouse) {
    dragged_ = false;
    dragAnchor_ = 0;
    if (mouse.button() == Qt::LeftButton && !(mouse.modifiers() & Qt::ShiftModifier))
        dragAnchor_ = NoteUnder(scope_, Twips(mouse.position().x()), Twips(mouse.position().y()));
}

void ScoreEditorView::MouseMoved(const QMouseEvent& mouse) {
    if (dragAnchor_ == 0 || !(mouse.buttons() & Qt::LeftButton))
        return;
    if (DragSelection(scope_, dragAnchor_, Twips(mouse.position().x()), Twips(mouse.position().y())))
        dragged_ = true;
}

// The end of a drag keeps the notes it chose; Shift and a click on a note extends the range; any other
// release is a click on the score.
void ScoreEditorView::MouseReleased(const QMouseEvent& mouse) {
    const bool dragged = dragged_;
    dragged_ = false;
    dragAnchor_ = 0;
    const int x = Twips(mouse.position().x());
    const int y = Twips(mouse.position().y());
    if (dragged && mouse.button() == Qt::LeftButton)
        return;
    if (mouse.button() == Qt::LeftButton && (mouse.modifiers() & Qt::ShiftModifier) &&
        ShiftClickSelection(scope_, x, y))
        return;
    ScoreViewMouseUp(scope_, mouse.button() == Qt::RightButton ? kRightButton : kLeftButton, x, y);
}

int ScoreEditorView::Pixels(int twips) const {
    return static_cast<int>(std::lround(twips / pctTab->UnitTwips()));
}

int ScoreEditorView::Twips(double pixels) const {
    return static_cast<int>(std::lround(pixels * pctTab->UnitTwips()));
}

void ScoreEditorView::RedrawScore() {
    pctTab->Redraw();
}

// The edit box moves whenever the notes move on the view (a scroll, a new layout): the frames follow.
void ScoreEditorView::MoveEditBox(int left, int top) {
    pctEdit->move(Pixels(left), Pixels(top));
    PlaceSelectionFrames();
}

void ScoreEditorView::FrameSelection(int firstRecord, int lastRecord) {
    selectionFirst_ = firstRecord;
    selectionLast_ = lastRecord;
    PlaceSelectionFrames();
}

void ScoreEditorView::PlaceSelectionFrames() {
    RangeFrames frames;
    if (selectionFirst_ > 0) {
        frames = ShowRangeFrame(scope_.layout, scope_.display, scope_.score.BeatWidth, selectionFirst_ - 1,
                                selectionLast_ - 1);
    }
    selectionFrames_[0]->Place(frames.firstVisible, frames.first);
    selectionFrames_[1]->Place(frames.secondVisible, frames.second);
}

void ScoreEditorView::ShowEditBox(bool visible) {
    pctEdit->SetShown(visible);
}

void ScoreEditorView::FocusEditBox() {
    pctEdit->setFocus(Qt::OtherFocusReason);
}

void ScoreEditorView::PaintEditBox() {
    pctEdit->PaintNote();
}

void ScoreEditorView::ClearEditBox() {
    pctEdit->PaintBackground();
}

void ScoreEditorView::StartBlinkTimer() {
    pctEdit->Edit.start();
}

int ScoreEditorView::ViewWidth() const {
    return Twips(pctTab->width());
}

int ScoreEditorView::ViewHeight() const {
    return Twips(pctTab->height());
}

void ScoreEditorView::SetScrollValue(int value) {
    pctTab->ScrollBar()->setValue(value);
}

void ScoreEditorView::SetScrollMaximum(int maximum) {
    pctTab->SetScrollMaximum(maximum);
}

void ScoreEditorView::SetPositionSlider(int value) {
    if (positionSlider_) {
        positionSlider_(value);
    }
}

void ScoreEditorView::NoteShown() {
    if (noteShown_)
        noteShown_();
}

void ScoreEditorView::PopUpEditionMenu() {
    if (editionMenu_) {
        editionMenu_->popup(QCursor::pos());
    }
}
