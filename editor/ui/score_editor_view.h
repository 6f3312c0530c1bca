// The score view pctTab with the note edit box pctEdit on it: what the cursor logic asks of the view.
#pragma once

#include "editor/cursor_view.h"
#include "editor/editor_scope.h"
#include "editor/ui/edit_box.h"
#include "editor/ui/played_note_box.h"
#include "render/ui/score_view.h"

#include <QObject>
#include <functional>

class QMenu;
class QMouseEvent;
class RangeFrameShape;

class ScoreEditorView : public QObject, public CursorView {
    Q_OBJECT
public:
    // Puts the edit box on `view` (ours until the main window places it); the composition root makes it
    // the cursor view.
    ScoreEditorView(EditorScope& scope, DrawingScope drawing, ScoreView* view, QObject* parent = nullptr);
    ~ScoreEditorView() override;

    // The score view, for the main window to place; the main window owns it once placed.
    ScoreView* View() const { return pctTab; }
    EditBox* Box() const { return pctEdit; }
    // The note being heard during playback.
    PlayedNoteBox* PlayedNote() const { return shpJouée; }
    // The menu a right click pops up.
    void SetEditionMenu(QMenu* menu) { editionMenu_ = menu; }
    // The play bar's position slider, once there is one.
    void SetPositionSliderHook(std::function<void(int)> hook) { positionSlider_ = std::move(hook); }
    // Who hears the note in the edit box, once there is one.
    void SetNoteShownHook(std::function<void()> hook) { noteShown_ = std::move(hook); }

    void RedrawScore();

    // CursorView
    void MoveEditBox(int left, int top) override;
    void ShowEditBox(bool visible) override;
    void FocusEditBox() override;
    void PaintEditBox() override;
    void ClearEditBox() override;
    void StartBlinkTimer() override;
    int ViewWidth() const override;
    int ViewHeight() const override;
    void SetScrollValue(int value) override;
    void SetScrollMaximum(int maximum) override;
    void SetPositionSlider(int value) override;
    void PopUpEditionMenu() override;
    void FrameSelection(int firstRecord, int lastRecord) override;
    void NoteShown() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceSelectionFrames();
    bool EditBoxMouseEvent(QEvent* event);
    void MousePressed(const QMouseEvent& mouse);
    void MouseMoved(const QMouseEvent& mouse);
    void MouseReleased(const QMouseEvent& mouse);
    // Between the view's pixels and twips at its zoom.
    int Pixels(int twips) const;
    int Twips(double pixels) const;

    EditorScope scope_;
    ScoreView* pctTab;
    EditBox* pctEdit;
    PlayedNoteBox* shpJouée;
    QMenu* editionMenu_ = nullptr;
    std::function<void(int)> positionSlider_;
    std::function<void()> noteShown_;
    // The frames of the notes chosen with Shift, records selectionFirst_..selectionLast_ (0 for none).
    RangeFrameShape* selectionFrames_[2];
    int selectionFirst_ = 0;
    int selectionLast_ = 0;
    // The note the left button went down on, 0 for none, and whether the mouse has dragged from it.
    int dragAnchor_ = 0;
    bool dragged_ = false;
};
