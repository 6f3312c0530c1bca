// Record texts rewritten field by field.
#include "core/record_text.h"

#include "core/score.h"

#include <QStringList>

QString WithField(const QString& record, int field, const QString& value) {
    QStringList fields = record.split(QChar(kFieldSeparator));
    if (!fields.isEmpty()) {
        fields.removeLast(); // the text after the last separator is no field
    }
    while (fields.size() <= field) {
        fields.append(QString());
    }
    fields[field] = value;
    return fields.join(QChar(kFieldSeparator)) + QChar(kFieldSeparator);
}

QString KeyDigits(const std::array<bool, 8>& sharps, const std::array<bool, 8>& flats) {
    QString digits;
    for (size_t i = 1; i <= 7; ++i) {
        digits += sharps[i] ? QChar(u'1') : flats[i] ? QChar(u'2') : QChar(u'0');
    }
    return digits;
}
