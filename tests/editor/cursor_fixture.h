// An application whose main window sends the cursor calls to the cursor logic, over a recording score
// view, with a small score of quarter notes.
#pragma once

#include "app/application.h"
#include "app/editor_scope_of.h"
#include "editor/cursor.h"
#include "editor/cursor_view.h"
#include "support/test_app.h"

#include <QStringList>
#include <gtest/gtest.h>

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

// The main window's cursor calls, recorded and then run as the real window runs them.
class CursorMainView : public FakeMainView {
public:
    explicit CursorMainView(Application& app) : app_(app) {}
    void SelectNote(int index, bool show) override {
        FakeMainView::SelectNote(index, show);
        ::SelectNote(EditorScopeOf(app_), index, show);
    }
    void LayOutScoreView() override {
        calls << QStringLiteral("LayOutScoreView");
        if (layOut) {
            ::LayOutScoreView(EditorScopeOf(app_));
        }
    }
    void ScrollToCurrentNote() override { ::ScrollToCurrentNote(EditorScopeOf(app_)); }
    void DrawEditBox() override { ::DrawEditBox(EditorScopeOf(app_)); }

    // False for a window whose layout places nothing.
    bool layOut = true;

private:
    Application& app_;
};

// A quarter note at `position` with `holes`, blown.
inline QString QuarterRecord(int position, const QString& holes = QStringLiteral("4")) {
    const QStringList fields{QStringLiteral("2"),    QString::number(position), holes,
                             QStringLiteral("1"),    QStringLiteral("0"),       QStringLiteral("Faux"),
                             QStringLiteral("Faux"), QStringLiteral("Faux"),    QString(),
                             QStringLiteral("0"),    QStringLiteral("0"),       QString(),
                             QStringLiteral("Faux")};
    QString record;
    for (const QString& field : fields) {
        record += field + QChar(kFieldSeparator);
    }
    return record;
}

class CursorTest : public ::testing::Test {
protected:
    CursorTest() : mainView(t.app) {
        t.app.view = &mainView;
        t.app.cursorView = &cursorView;
        t.app.score.Partition[0] = kDefaultPropertiesRecord;
        t.app.score.Partition[1] = kDefaultSignatureRecord;
        t.app.core.ScoreLoaded = true;
    }
    // Records 2 .. count + 1 hold quarter notes, laid out for the view's width.
    void LoadQuarters(int count) {
        for (int i = 0; i < count; ++i) {
            t.app.score.Partition[2 + i] = QuarterRecord(8 + i % 5);
        }
        LayOutScoreView(EditorScopeOf(t.app));
    }
    void ForgetCalls() {
        cursorView.calls.clear();
        mainView.calls.clear();
    }
    const EventSlot& Place(int index) const { return t.app.layout.EventPlace[index]; }

    TestApp t;
    FakeCursorView cursorView;
    CursorMainView mainView;
};
