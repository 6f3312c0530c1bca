// The score view and its edit box wired to the cursor logic.
#include "editor/ui/score_editor_view.h"

#include "app/application.h"
#include "app/render_scope_of.h"
#include "editor/cursor.h"
#include "editor/score_click.h"
#include "editor/ui/edit_box.h"
#include "platform/paint/qpainter_surface.h"
#include "render/ui/score_view.h"

#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <cmath>

namespace {

constexpr double kTwips = QPainterSurface::kScreenUnitTwips;

int Pixels(int twips) {
    return static_cast<int>(std::lround(twips / kTwips));
}

int Twips(double pixels) {
    return static_cast<int>(std::lround(pixels * kTwips));
}

} // namespace

ScoreEditorView::ScoreEditorView(Application& app, QObject* parent)
    : QObject(parent), app_(app), pctTab(new ScoreView(ScoreViewScopeOf(app))),
      pctEdit(new EditBox(app, pctTab)) {
    pctTab->SetEditBox(pctEdit);
    pctTab->installEventFilter(this);
    app_.cursorView = this;
}

ScoreEditorView::~ScoreEditorView() {
    if (app_.cursorView == this) {
        app_.cursorView = nullptr;
    }
    // A view nobody placed is still ours.
    if (pctTab && !pctTab->parent()) {
        delete pctTab;
    }
}

bool ScoreEditorView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pctTab && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int button = mouse->button() == Qt::RightButton ? kRightButton : kLeftButton;
        ScoreViewMouseUp(app_, button, Twips(mouse->position().x()), Twips(mouse->position().y()));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ScoreEditorView::RedrawScore() {
    pctTab->Redraw();
}

void ScoreEditorView::SelectNote(int index, bool show) {
    ::SelectNote(app_, index, show);
}

void ScoreEditorView::HideEditBox() {
    pctEdit->SetShown(false);
}

void ScoreEditorView::LayOutScoreView() {
    ::LayOutScoreView(app_);
}

void ScoreEditorView::ScrollToCurrentNote() {
    ::ScrollToCurrentNote(app_);
}

void ScoreEditorView::DrawEditBox() {
    ::DrawEditBox(app_);
}

void ScoreEditorView::MoveEditBox(int left, int top) {
    pctEdit->move(Pixels(left), Pixels(top));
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
