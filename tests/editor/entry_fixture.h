// The note-entry test fixture: a whole application whose main view records every call, its cursor
// moving over a recording score view.
#pragma once

#include "support/fake_cursor_view.h"
#include "support/fake_main_view.h"
#include "support/test_app.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>

// A record from its fields, each followed by "¤".
QString Record(const QStringList& fields);
// The fields of a record (the text after the last "¤" dropped).
QStringList Fields(const QString& record);
// A quarter note at `position` with `holes` and `breath`, nothing else.
QString Note(int position, const QString& holes, int breath, int kind = 2);

class EntryTest : public ::testing::Test {
protected:
    EntryTest();

    // Records 2.. hold `events`; everything after them is empty.
    void SetEvents(std::initializer_list<QString> events);
    // The score laid out and the cursor on record `index` with that record loaded, as a click leaves it.
    void Select(int index);
    // Releases these keys in the edit box, one after the other.
    void Keys(std::initializer_list<int> codes, int shift = 0);
    QString HintShown() const { return view.statusPanels[2]; }
    QString& Partition(int index) { return t.app.score.Partition[index]; }
    NoteBufferRecord& Buffer() { return t.app.editor.NoteBuffer; }
    int CurrentNote() const { return t.app.score.CurrentNote; }
    // How often the score view was redrawn.
    int Redraws() const { return static_cast<int>(view.calls.count(QStringLiteral("RedrawScore"))); }
    // The redraws besides the one each shown selection makes under RepaintOnChange 1.
    int RedrawsBesidesSelections() const {
        const int selections = static_cast<int>(
            view.CursorSteps().filter(QRegularExpression(QStringLiteral("^SelectNote \\d+ shown$"))).size());
        return Redraws() - (t.app.display.RepaintOnChange == 1 ? selections : 0);
    }

    TestApp t;
    FakeMainView& view = t.view;
    FakeCursorView cursor;
};
