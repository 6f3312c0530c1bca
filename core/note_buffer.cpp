// What the commit of a note leaves of the note being entered, and the record it writes.
#include "core/note_buffer.h"

#include "core/loose_value.h"
#include "core/score.h"

namespace {

void AppendField(QString& record, const QString& field) {
    record += field;
    record += QChar(kFieldSeparator);
}

} // namespace

void ClearCommitted(NoteBufferRecord& buffer) {
    buffer.Holes.clear();
    buffer.Breath = 0;
    buffer.Accidental = 0;
    buffer.BarLine = 0;
    buffer.Chord.clear();
    buffer.Dotted = false;
    buffer.Slur = false;
    buffer.Effect = 0;
}

QString EventRecordText(const NoteBufferRecord& buffer) {
    QString record;
    AppendField(record, QString::number(buffer.Kind));
    AppendField(record, QString::number(buffer.Position));
    AppendField(record, buffer.Holes);
    AppendField(record, QString::number(buffer.Breath));
    AppendField(record, QString::number(buffer.Accidental));
    AppendField(record, BoolText(buffer.Dotted));
    AppendField(record, BoolText(buffer.Rest));
    AppendField(record, BoolText(buffer.Triplet));
    AppendField(record, buffer.Text);
    AppendField(record, QString::number(buffer.Effect));
    AppendField(record, QString::number(buffer.BarLine));
    AppendField(record, buffer.Chord);
    AppendField(record, BoolText(buffer.Slur));
    return record;
}
