// The note-entry test fixture.
#include "entry_fixture.h"
#include "app/editor_scope_of.h"

#include "app/initialise.h"
#include "core/score.h"
#include "editor/cursor.h"
#include "editor/note_entry.h"

QString Record(const QStringList& fields) {
    QString record;
    for (const QString& field : fields)
        record += field + QChar(kFieldSeparator);
    return record;
}

QStringList Fields(const QString& record) {
    QStringList fields = record.split(QChar(kFieldSeparator));
    fields.removeLast();
    return fields;
}

QString Note(int position, const QString& holes, int breath, int kind) {
    return Record({QString::number(kind), QString::number(position), holes, QString::number(breath),
                   QStringLiteral("0"), QStringLiteral("Faux"), QStringLiteral("Faux"),
                   QStringLiteral("Faux"), QString(), QStringLiteral("0"), QStringLiteral("0"), QString(),
                   QStringLiteral("Faux")});
}

EntryTest::EntryTest() {
    InitialiseState(t.app, false);
    t.app.cursorView.Wire(cursor);
    t.app.core.ScoreLoaded = true;
    t.app.display.RepaintOnChange = 0;
}

void EntryTest::SetEvents(std::initializer_list<QString> events) {
    int index = 2;
    for (const QString& event : events)
        Partition(index++) = event;
    for (; index < kRecordCount; ++index)
        Partition(index).clear();
}

void EntryTest::Select(int index) {
    LayOutScoreView(CursorLayoutScopeOf(t.app));
    SelectNote(EditorScopeOf(t.app), index, true);
    view.calls.clear();
    cursor.calls.clear();
}

void EntryTest::Keys(std::initializer_list<int> codes, int shift) {
    for (const int code : codes)
        EditBoxKeyDown(EditorScopeOf(t.app), code, shift);
}
