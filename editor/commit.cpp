// The note commit ValidateNote: the edit buffer written into the record under the cursor.
#include "editor/commit.h"

#include "core/event_record.h"
#include "core/main_view.h"
#include "core/note_buffer.h"
#include "core/score.h"
#include "editor/cursor.h"
#include "editor/editor_scope.h"
#include "editor/note_slot.h"
#include "editor/undo.h"

namespace {

void AppendField(QString& record, const QString& field) {
    record += field;
    record += QChar(kFieldSeparator);
}

// Field `field` of a record, or the empty text when the record has no such field. The signature keeps
// what it holds; a short record 1 (a score written without key or strong-beat fields) must not gain
// the failure value -1 in those fields.
QString FieldOrEmpty(const QString& record, SignatureField field) {
    return RecordFields(record).Text(field);
}

// An event may be written at 2..4999; record 5000 only when a score file already holds an event there.
bool EventIndexWritable(const ScoreState& score, int index) {
    if (index < 2 || index > kLastRecord)
        return false;
    return index <= kLastSlot || !score.Partition[index].isEmpty();
}

// The record an event commit writes: the one under the cursor, or the first empty record when the cursor
// stands past it. NOTE: an event written past the first empty record would stand after the end of the
// score, hidden until the records before it fill up, so the cursor moves back to the end of the score.
int WriteTarget(ScoreState& score) {
    const int end = FirstEmptyRecord(score);
    if (score.CurrentNote > end && score.CurrentNote <= kLastRecord)
        score.CurrentNote = static_cast<int16_t>(end);
    return score.CurrentNote;
}

void RedrawScoreView(EditorScope& scope) {
    scope.view.RedrawScore();
}

void SelectNoteShown(EditorScope& scope, int index) {
    SelectNote(scope, index, true);
}

// Moves the cursor to the record after the one just written, opening a new slot after the last event.
// At the note limit the cursor goes back to the record just written: an empty index past the limit
// would take the next key's commit.
void AdvanceCursor(EditorScope& scope, int written) {
    ScoreState& score = scope.score;
    const int next = written + 1;
    bool reached = next <= kLastRecord;
    if (reached) {
        score.CurrentNote = static_cast<int16_t>(next);
        if (score.Partition[next].isEmpty())
            reached = NewNote(scope);
    } else {
        reached = NewNote(scope);
    }
    if (!reached)
        score.CurrentNote = static_cast<int16_t>(written);
    SelectNoteShown(scope, score.CurrentNote);
    if (scope.display.RepaintOnChange == 0)
        RedrawScoreView(scope);
}

} // namespace

QString SignatureRecordText(const ScoreState& score, int16_t BarLine) {
    const QString& current = score.Partition[1];
    QString record;
    AppendField(record, QString::number(KindCode(RecordKind::Signature)));
    AppendField(record, QString::number(score.TimeSigBeats));
    AppendField(record, QString::number(score.TimeSigUnit));
    AppendField(record, FieldOrEmpty(current, SignatureField::Key));
    for (int field = 4; field <= 8; ++field)
        AppendField(record, QString());
    AppendField(record, FieldOrEmpty(current, SignatureField::StrongBeats));
    AppendField(record, QString::number(BarLine));
    for (int field = 11; field <= 15; ++field)
        AppendField(record, QString());
    return record;
}

void ValidateNote(EditorScope& scope, bool Advance, bool Redraw) {
    ScoreState& score = scope.score;
    NoteBufferRecord& buffer = scope.editor.NoteBuffer;
    if (score.CurrentNote == 1) {
        TakeUndoSnapshot(scope.undo, UndoAction::Signature);
        score.Partition[1] = SignatureRecordText(score, buffer.BarLine);
        return;
    }
    const int target = WriteTarget(score);
    if (!EventIndexWritable(score, target))
        return;
    TakeUndoSnapshot(scope.undo, UndoAction::Saisie);
    // The harmonica model completes itself and fills in the holes or the position before the write.
    scope.hooks.AssistNote(Advance, target);
    score.Partition[target] = EventRecordText(buffer);
    ClearCommitted(buffer);
    scope.core.Dirty = true;
    if (Redraw)
        RedrawScoreView(scope);
    if (Advance)
        AdvanceCursor(scope, target);
    else if (scope.core.Interactive && Redraw)
        SelectNoteShown(scope, score.CurrentNote);
    else if (scope.core.Interactive)
        ReselectWrittenNote(scope, score.CurrentNote);
}
