// The note-entry test fixture.
#include "entry_fixture.h"

#include "core/initialise.h"
#include "core/score.h"
#include "editor/note_entry.h"

namespace {

template <typename T> void LoadInt(const QStringList& fields, int field, T& member) {
    if (field < fields.size())
        if (const auto value = TextToInt(fields[field]))
            member = *value;
}

void LoadBool(const QStringList& fields, int field, bool& member) {
    if (field < fields.size())
        if (const auto value = TextToBool(fields[field]))
            member = *value;
}

void LoadText(const QStringList& fields, int field, QString& member) {
    if (field < fields.size())
        member = fields[field];
}

void LoadRecord(const QString& record, NoteBufferRecord& buffer) {
    if (record.isEmpty()) {
        buffer.Holes.clear();
        buffer.Breath = 0;
        buffer.BarLine = 0;
        buffer.Text.clear();
        buffer.Rest = false;
        return;
    }
    const QStringList fields = Fields(record);
    LoadInt(fields, 0, buffer.Kind);
    LoadInt(fields, 1, buffer.Position);
    LoadText(fields, 2, buffer.Holes);
    LoadInt(fields, 3, buffer.Breath);
    LoadInt(fields, 4, buffer.Accidental);
    LoadBool(fields, 5, buffer.Dotted);
    LoadBool(fields, 6, buffer.Rest);
    LoadBool(fields, 7, buffer.Triplet);
    LoadText(fields, 8, buffer.Text);
    LoadInt(fields, 9, buffer.Effect);
    LoadInt(fields, 10, buffer.BarLine);
    LoadText(fields, 11, buffer.Chord);
    LoadBool(fields, 12, buffer.Slur);
}

} // namespace

void EntryView::SelectNote(int index, bool show) {
    FakeMainView::SelectNote(index, show);
    app_.score.CurrentNote = static_cast<int16_t>(index);
    app_.editor.EntryChanged = false;
    LoadRecord(app_.score.Partition[index], app_.editor.NoteBuffer);
}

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
    t.app.view = &view;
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
    view.SelectNote(index, true);
    view.calls.clear();
}

void EntryTest::Keys(std::initializer_list<int> codes, int shift) {
    for (const int code : codes)
        EditBoxKeyUp(t.app, code, shift);
}
