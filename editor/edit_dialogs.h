// The windows the edit commands open: the range dialog fEdition and the bar-line dialog fBMesures.
// The widgets implement it; tests record the calls.
#pragma once

// Modes of the range dialog.
enum RangeMode : int { RangeCut = 1, RangeCopy = 2, RangePaste = 3 };

class EditDialogs {
public:
    virtual ~EditDialogs() = default;
    // Opens fEdition (modeless) over records first..last.
    virtual void ShowRangeDialog(int mode, int first, int last) = 0;
    // Opens fBMesures (modeless) on the record under the cursor.
    virtual void ShowBarDialog() = 0;
};

// No windows: the commands that would open one do nothing.
class NullEditDialogs : public EditDialogs {
public:
    void ShowRangeDialog(int, int, int) override {}
    void ShowBarDialog() override {}
};
