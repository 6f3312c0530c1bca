// The edit cursor as the subsystems below the editor reach it: the editor implements it and the
// composition root hands it down, so that moving the cursor is a call from logic to logic.
#pragma once

class EditCursor {
public:
    virtual ~EditCursor() = default;
    // Moves the cursor to record `index` and loads it into the edit buffer (SelectNote).
    virtual void SelectNote(int index, bool Show) = 0;
    virtual void HideEditBox() = 0;
};

// No editor: the cursor does not move.
class NullEditCursor : public EditCursor {
public:
    void SelectNote(int, bool) override {}
    void HideEditBox() override {}
};
