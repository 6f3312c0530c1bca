// The score view and its edit box wired to the cursor logic.
#include "editor/ui/score_editor_view.h"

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

ScoreEditorView::ScoreEditorView(EditorScopeSource scope, DrawingScopeSource drawing, ScoreView* view,
                                 QObject* parent)
    : QObject(parent), scope_(scope), pctTab(view), pctEdit(new EditBox(scope, drawing, pctTab)),
      shpJouée(new PlayedNoteBox(std::move(scope), std::move(drawing), pctTab)),
      selectionFrames_{new RangeFrameShape(pctTab), new RangeFrameShape(pctTab)} {
    pctTab->SetEditBox(pctEdit);
    pctTab->installEventFilter(this);
}

ScoreEditorView::~ScoreEditorView() {
    // A view nobody placed is still ours.
    if (pctTab && !pctTab->parent()) {
        delete pctTab;
    }
}

bool ScoreEditorView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pctTab && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int button = mouse->button() == Qt::RightButton ? kRightButton : kLeftButton;
        ScoreViewMouseUp(scope_(), button, Twips(mouse->position().x()), Twips(mouse->position().y()));
        return true;
    }
    return QObject::eventFilter(watched, event);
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
        const EditorScope scope = scope_();
        frames = ShowRangeFrame(scope.layout, scope.display, scope.score.BeatWidth, selectionFirst_ - 1,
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

void ScoreEditorView::PopUpEditionMenu() {
    if (editionMenu_) {
        editionMenu_->popup(QCursor::pos());
    }
}
