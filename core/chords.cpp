// Reading the parts of an accompaniment chord text.
#include "core/chords.h"

#include "core/errors.h"
#include "core/score.h"

namespace {

// A part longer than this is taken for a text without separators.
constexpr qsizetype kChordPartReadLimit = 10001;

LooseValue ReportChordFailure(ErrorReporter& errors, int index, int part, bool endless) {
    errors.Beep();
    errors.ReportError(
        0, QStringLiteral("Brisalto"),
        QStringLiteral("Une erreur s'est produite dans la fonction ExtractAccord(") + QString::number(index) +
            QStringLiteral(", ") + QString::number(part) +
            (endless ? QStringLiteral("). Cause: boucle sans fin.") : QStringLiteral("). Cause inconnu.")));
    return LooseValue::Number(-1);
}

} // namespace

LooseValue ChordTextPart(const QString& chordText, int index, int part, ErrorReporter& errors) {
    if (chordText.isEmpty()) {
        return LooseValue::Text(QString());
    }
    if (part < 0) {
        return ReportChordFailure(errors, index, part, false);
    }
    qsizetype pos = 0;
    for (int skipped = 0; skipped < part; ++skipped) {
        const qsizetype end = chordText.indexOf(QChar(kChordPartSeparator), pos);
        if (end < 0 || end - pos + 1 > kChordPartReadLimit) {
            const bool endless = (end < 0 ? chordText.size() : end + 1) - pos > kChordPartReadLimit;
            return ReportChordFailure(errors, index, part, endless);
        }
        pos = end + 1;
    }
    const qsizetype end = chordText.indexOf(QChar(kChordPartSeparator), pos);
    if (end < 0) {
        return ReportChordFailure(errors, index, part, false);
    }
    return LooseValue::Text(chordText.mid(pos, end - pos));
}

LooseValue ExtractAccord(ScoreState& score, int index, int part, ErrorReporter& errors) {
    const LooseValue field = ExtractNote(score, index, EventField::Chord, errors);
    // NOTE: a record without field 11 has already been reported by ExtractNote: no second line.
    if (field.IsNumber()) {
        return LooseValue::Number(-1);
    }
    return ChordTextPart(field.ToText(), index, part, errors);
}
