// Shared helpers of the model tests: event records and cells written field by field.
#pragma once

#include "models/model_state.h"

#include <QString>
#include <QStringList>

// A note record of 13 fields: a quarter note with the given position, holes, breath, sign, effect and bar
// line.
inline QString EventRecord(int position, const QString& holes, int breath, int accidental = 0, int effect = 0,
                           int barLine = 0) {
    const QStringList fields = {QStringLiteral("2"),     QString::number(position),   holes,
                                QString::number(breath), QString::number(accidental), QStringLiteral("Faux"),
                                QStringLiteral("Faux"),  QStringLiteral("Faux"),      QString(),
                                QString::number(effect), QString::number(barLine),    QString(),
                                QStringLiteral("Faux")};
    QString record;
    for (const QString& field : fields)
        record += field + QChar(u'\u00A4');
    return record;
}

// Sets the holes and breath (and bend) of one cell.
inline void SetCell(ModelState& model, int note, int row, const QString& holes, const QString& breath,
                    const QString& bend = QString()) {
    model.ModelTable[kHolesField][row][note] = holes;
    model.ModelTable[kBreathField][row][note] = breath;
    model.ModelTable[kBendField][row][note] = bend;
}

// A plain text of `count` fields, each followed by "¤"; field k (from 1) holds `prefix` + k.
inline QString NumberedFields(int count, const QString& prefix = QStringLiteral("f")) {
    QString text;
    for (int k = 1; k <= count; ++k)
        text += prefix + QString::number(k) + QChar(u'\u00A4');
    return text;
}
