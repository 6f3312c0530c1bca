// What the cursor asks of the score view around it: the edit box pctEdit, the scroll bar, the blink timer.
// The score editor view implements it; tests use a recording fake.
#pragma once

class CursorView {
public:
    virtual ~CursorView() = default;

    // The edit box's top-left corner on the score view, in twips.
    virtual void MoveEditBox(int left, int top) = 0;
    virtual void ShowEditBox(bool visible) = 0;
    virtual void FocusEditBox() = 0;
    // Draws NoteBuffer in the edit box (DrawEditBox on its surface).
    virtual void PaintEditBox() = 0;
    // Paints the edit box's background only.
    virtual void ClearEditBox() = 0;
    // Starts the 400 ms blink timer `Edit`.
    virtual void StartBlinkTimer() = 0;

    // The score view's size in twips.
    virtual int ViewWidth() const = 0;
    virtual int ViewHeight() const = 0;
    // Sets vscrPctTab; its change event scrolls and redraws the view.
    virtual void SetScrollValue(int value) = 0;
    virtual void SetScrollMaximum(int maximum) = 0;
    // The position slider sldPosition of the play bar.
    virtual void SetPositionSlider(int value) = 0;
    // Pops the "Edition" menu up under the mouse.
    virtual void PopUpEditionMenu() = 0;
    // Frames records first..last as the range dialog frames its range (0, 0 takes the frames away); the
    // frames follow the notes when the view scrolls or is laid out again.
    virtual void FrameSelection(int firstRecord, int lastRecord) {
        (void)firstRecord;
        (void)lastRecord;
    }
    // The note in the edit box may have changed (the cursor moved, the note was entered): it may be heard.
    virtual void NoteShown() {}
};

// No score view: the cursor moves in the records only, and a new slot is laid out for the width of a
// window of 800 pixels.
class NullCursorView : public CursorView {
public:
    static constexpr int kWidthWithoutView = 12000;

    void MoveEditBox(int, int) override {}
    void ShowEditBox(bool) override {}
    void FocusEditBox() override {}
    void PaintEditBox() override {}
    void ClearEditBox() override {}
    void StartBlinkTimer() override {}
    int ViewWidth() const override { return kWidthWithoutView; }
    int ViewHeight() const override { return 0; }
    void SetScrollValue(int) override {}
    void SetScrollMaximum(int) override {}
    void SetPositionSlider(int) override {}
    void PopUpEditionMenu() override {}
};
