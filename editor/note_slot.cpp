// A new event slot opened on the score view of the application.
#include "editor/note_slot.h"

#include "app/application.h"
#include "core/main_view.h"
#include "core/score.h"

namespace {

// What NewNote asks of the score view, answered by the main view (nothing without one).
class MainViewSlots : public NoteSlotView {
public:
    MainViewSlots(MainView* view, const ScoreState& score) : view_(view), score_(score) {}

    void LayOutScoreView() override {
        if (view_)
            view_->LayOutScoreView();
    }
    void SelectCurrentNoteShown() override {
        if (view_)
            view_->SelectNote(score_.CurrentNote, true);
    }
    void ScrollToCurrentNote() override {
        if (view_)
            view_->ScrollToCurrentNote();
    }

private:
    MainView* view_;
    const ScoreState& score_;
};

} // namespace

bool NewNote(Application& app) {
    MainViewSlots slotView(app.view, app.score);
    return NewNote(app.score, app.editor.NoteBuffer, app.errors, slotView);
}
