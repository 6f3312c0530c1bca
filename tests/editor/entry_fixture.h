// The note-entry test fixture: a whole application whose main view records every call and loads the
// selected record into the edit buffer, as the cursor does.
#pragma once

#include "support/fake_main_view.h"
#include "support/test_app.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>

// The main view of the entry tests: SelectNote moves the cursor and loads the record (an empty slot
// clears the holes, breath, bar line, text and rest only) and clears EntryChanged. Every call is
// recorded, the new ones too ("LayOutScoreView", "ScrollToCurrentNote", "DrawEditBox").
class EntryView : public FakeMainView {
public:
    explicit EntryView(Application& app) : app_(app) {}

    void SelectNote(int index, bool show) override;
    void LayOutScoreView() override { calls << QStringLiteral("LayOutScoreView"); }
    void ScrollToCurrentNote() override { calls << QStringLiteral("ScrollToCurrentNote"); }
    void DrawEditBox() override { calls << QStringLiteral("DrawEditBox"); }

private:
    Application& app_;
};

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
    // The cursor on record `index` with that record loaded, as a click leaves it.
    void Select(int index);
    // Releases these keys in the edit box, one after the other.
    void Keys(std::initializer_list<int> codes, int shift = 0);
    QString HintShown() const { return view.statusPanels[2]; }
    QString& Partition(int index) { return t.app.score.Partition[index]; }
    NoteBufferRecord& Buffer() { return t.app.editor.NoteBuffer; }
    int CurrentNote() const { return t.app.score.CurrentNote; }
    // How often the score view was redrawn.
    int Redraws() const { return static_cast<int>(view.calls.count(QStringLiteral("RedrawScore"))); }

    TestApp t;
    EntryView view{t.app};
};
