// Scores of numbered notes for the edit-operation tests, and their events read back as short labels.
#pragma once

#include "app/application.h"
#include "app/editor_scope_of.h"
#include "app/initialise.h"
#include "editor/cursor.h"
#include "editor/edit_ops.h"
#include "support/fake_cursor_view.h"
#include "support/test_app.h"

#include <QStringList>
#include <gtest/gtest.h>

// A quarter note whose hole field carries its number, so every record of a fixture score is unique.
inline QString NumberedNote(int number) {
    return QStringLiteral(
               "2\u00A410\u00A4%1\u00A41\u00A40\u00A4Faux\u00A4Faux\u00A4Faux\u00A4\u00A40\u00A40\u00A4"
               "\u00A4Faux\u00A4")
        .arg(number);
}

// Fills records 2 .. count + 1 with the notes 1..count (record k + 1 holds note k).
// The score is laid out for the cursor view, as the window's redraw leaves it.
inline void FillScore(Application& app, int count) {
    for (int k = 1; k <= count; ++k)
        app.score.Partition[k + 1] = NumberedNote(k);
    LayOutScoreView(CursorLayoutScopeOf(app));
}

// One label per record from 2 to the end of the score: the note's number, "rest" for the inserted
// time, the record itself for anything else.
inline QStringList EventLabels(const ScoreState& score) {
    QStringList labels;
    for (int i = 2; i < kRecordCount && !score.Partition[i].isEmpty(); ++i) {
        const QString& record = score.Partition[i];
        if (record == kInsertedTimeRecord)
            labels << QStringLiteral("rest");
        else if (record.startsWith(QStringLiteral("2\u00A410\u00A4")))
            labels << record.section(QChar(0xA4), 2, 2);
        else
            labels << record;
    }
    return labels;
}

inline QStringList Labels(const char* spaced) {
    return QString::fromUtf8(spaced).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A fresh application with a new score (the reset run), ready for editing.
class EditOpsTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiseState(app, false);
        app.cursorView.Wire(cursor);
        t.view.calls.clear();
    }
    QStringList Events() const { return EventLabels(app.score); }
    TestApp t;
    Application& app = t.app;
    FakeCursorView cursor;
};
