// Writing and reading the tuning file's text and its RTF document.
#include "brisforge/tuning_file.h"

#include "platform/atomic_file.h"
#include "platform/document_reader.h"
#include "platform/rich_text.h"

#include <cmath>
#include <limits>

namespace brisforge {

namespace {

const QChar kFieldEnd(0x00A4); // "¤"

// A field as a 16-bit integer, the way the rest of the system converts text: surrounding blanks allowed,
// a fraction rounded to the nearest integer with halves to the even one.
bool FieldValue(const QString& field, qint16& value) {
    const QString text = field.trimmed();
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number)) {
        return false;
    }
    const double rounded = std::nearbyint(number);
    if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max()) {
        return false;
    }
    value = qint16(rounded);
    return true;
}

} // namespace

QString TuningText(const TuningValues& table) {
    QString text;
    text.reserve(kTuningFields * 3);
    for (const qint16 value : table.fields) {
        text += QString::number(value);
        text += kFieldEnd;
    }
    return text;
}

bool ParseTuningText(const QString& text, TuningValues& table) {
    qsizetype start = 0;
    for (qint16& field : table.fields) {
        const qsizetype end = text.indexOf(kFieldEnd, start);
        if (end < 0) {
            return false;
        }
        qint16 value = 0;
        if (!FieldValue(text.mid(start, end - start), value)) {
            return false;
        }
        field = value;
        start = end + 1;
    }
    return true;
}

QByteArray TuningDocument(const TuningValues& table) {
    return WriteRichText(TuningText(table));
}

bool ReadTuningFile(const QString& path, TuningValues& table) {
    const DocumentRead read = ReadDocumentText(path);
    return read.ok && ParseTuningText(read.text, table);
}

bool WriteTuningFile(FileWriter& writer, const QString& path, const TuningValues& table) {
    return ReplaceFile(writer, path, TuningDocument(table)).ok;
}

} // namespace brisforge
