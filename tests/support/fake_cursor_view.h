// A score view around the edit cursor that records every call the cursor makes on it.
#pragma once

#include "editor/cursor_view.h"

#include <QStringList>

// The score view around the cursor, one line per call: "move 1000 2300", "show 1", "focus", "paint",
// "clear", "blink", "scroll 3", "scroll max 2", "slider 1", "menu".
class FakeCursorView : public CursorView {
public:
    void MoveEditBox(int left, int top) override { calls << QStringLiteral("move %1 %2").arg(left).arg(top); }
    void ShowEditBox(bool visible) override {
        shown = visible;
        calls << QStringLiteral("show %1").arg(visible ? 1 : 0);
    }
    void FocusEditBox() override { calls << QStringLiteral("focus"); }
    void PaintEditBox() override { calls << QStringLiteral("paint"); }
    void ClearEditBox() override { calls << QStringLiteral("clear"); }
    void StartBlinkTimer() override { calls << QStringLiteral("blink"); }
    int ViewWidth() const override { return width; }
    int ViewHeight() const override { return height; }
    void SetScrollValue(int value) override { calls << QStringLiteral("scroll %1").arg(value); }
    void SetScrollMaximum(int maximum) override { calls << QStringLiteral("scroll max %1").arg(maximum); }
    void SetPositionSlider(int value) override { calls << QStringLiteral("slider %1").arg(value); }
    void PopUpEditionMenu() override { calls << QStringLiteral("menu"); }

    QStringList calls;
    bool shown = true;
    int width = 15000;
    int height = 4600;
};
