// An application whose cursor moves over a recording score view, with a small score of quarter notes.
#pragma once

#include "app/application.h"
#include "app/editor_scope_of.h"
#include "editor/cursor.h"
#include "editor/cursor_view.h"
#include "support/fake_cursor_view.h"
#include "support/test_app.h"

#include <QStringList>
#include <gtest/gtest.h>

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
    CursorTest() {
        t.app.cursorView.Wire(cursorView);
        t.app.score.Partition[0] = kDefaultPropertiesRecord;
        t.app.score.Partition[1] = kDefaultSignatureRecord;
        t.app.core.ScoreLoaded = true;
    }
    // Records 2 .. count + 1 hold quarter notes, laid out for the view's width.
    void LoadQuarters(int count) {
        for (int i = 0; i < count; ++i) {
            t.app.score.Partition[2 + i] = QuarterRecord(8 + i % 5);
        }
        LayOutScoreView(CursorLayoutScopeOf(t.app));
    }
    void ForgetCalls() {
        cursorView.calls.clear();
        mainView.calls.clear();
    }
    const EventSlot& Place(int index) const { return t.app.layout.EventPlace[index]; }

    TestApp t;
    FakeCursorView cursorView;
    FakeMainView& mainView = t.view;
};
