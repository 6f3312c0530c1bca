// The signature dialog's steps on record 1 and on the key and time signature it mirrors.
#include "files/signature.h"

#include "files/files_scope.h"

#include <QStringList>

namespace {

QStringList NumbersText(std::initializer_list<int> numbers) {
    QStringList texts;
    for (int n : numbers) {
        texts << QString::number(n);
    }
    return texts;
}

QStringList RangeText(int first, int last) {
    QStringList texts;
    for (int n = first; n <= last; ++n) {
        texts << QString::number(n);
    }
    return texts;
}

// A box read as a positive integer; anything else keeps the value in force.
// NOTE: zero or negative counts would leave bars of no length: they are refused like any non-number.
void TakeCount(const QString& box, int16_t& value) {
    if (const std::optional<int16_t> number = TextToInt(box); number && *number > 0) {
        value = *number;
    }
}

int KeptBarLine(RecordDialogScope& scope) {
    const LooseValue code = ExtractNote(scope.score, 1, SignatureField::BarLine, scope.errors);
    return code.ToInt().value_or(0);
}

} // namespace

const QStringList& OfferedBeats() {
    static const QStringList beats = RangeText(1, 16);
    return beats;
}

const QStringList& OfferedUnits() {
    static const QStringList units = NumbersText({1, 2, 4, 8, 16});
    return units;
}

const QStringList& OfferedStrongBeats() {
    static const QStringList strong = RangeText(1, 30);
    return strong;
}

SignatureBoxes SignatureOpened(RecordDialogScope& scope) {
    scope.core.EditFocus = false;
    SignatureBoxes boxes;
    for (int i = 1; i <= 7; ++i) {
        boxes.Dièses[i] = scope.score.KeySharps[i];
        boxes.Bémols[i] = scope.score.KeyFlats[i];
    }
    boxes.Sign1 = QString::number(scope.score.TimeSigBeats);
    boxes.Sign2 = QString::number(scope.score.TimeSigUnit);
    boxes.NbCrA = QString::number(scope.score.StrongBeatEighths);
    return boxes;
}

void TickSharp(SignatureBoxes& boxes, int i, bool ticked) {
    boxes.Dièses[i] = ticked;
    if (ticked) {
        boxes.Bémols[i] = false;
    }
}

void TickFlat(SignatureBoxes& boxes, int i, bool ticked) {
    boxes.Bémols[i] = ticked;
    if (ticked) {
        boxes.Dièses[i] = false;
    }
}

QString StrongBeatsForUnit(const QString& unit, const QString& strongBeats) {
    if (unit == QStringLiteral("4")) {
        return QStringLiteral("2");
    }
    if (unit == QStringLiteral("8")) {
        return QStringLiteral("3");
    }
    return strongBeats;
}

QString KeyDigits(const SignatureBoxes& boxes) {
    QString digits;
    for (int i = 1; i <= 7; ++i) {
        digits += boxes.Bémols[i] ? QLatin1Char('2') : boxes.Dièses[i] ? QLatin1Char('1') : QLatin1Char('0');
    }
    return digits;
}

QString SignatureRecord(int beats, int unit, const QString& keyDigits, int strongBeats, int barLine) {
    const QChar sep(kFieldSeparator);
    const QString unused(5, sep);
    return QStringLiteral("10") + sep + QString::number(beats) + sep + QString::number(unit) + sep +
           keyDigits + sep + unused + QString::number(strongBeats) + sep + QString::number(barLine) + sep +
           unused;
}

void StoreSignature(RecordDialogScope& scope, const SignatureBoxes& boxes) {
    const int barLine = KeptBarLine(scope);
    for (int i = 1; i <= 7; ++i) {
        scope.score.KeySharps[i] = boxes.Dièses[i];
        scope.score.KeyFlats[i] = boxes.Bémols[i];
    }
    TakeCount(boxes.Sign1, scope.score.TimeSigBeats);
    TakeCount(boxes.Sign2, scope.score.TimeSigUnit);
    TakeCount(boxes.NbCrA, scope.score.StrongBeatEighths);
    // NOTE: the record takes the values now in force, so a box that was not a number cannot reach it.
    scope.score.Partition[1] = SignatureRecord(scope.score.TimeSigBeats, scope.score.TimeSigUnit,
                                               KeyDigits(boxes), scope.score.StrongBeatEighths, barLine);
    scope.core.Dirty = true;
}

void SignatureClosed(RecordDialogScope& scope, bool validated) {
    if (validated) {
        scope.view.ProcessEvents();
        scope.view.RedrawScore();
        scope.view.ProcessEvents();
        scope.cursor.SelectNote(scope.score.CurrentNote, true);
        if (scope.RepaintOnChange == 0) {
            scope.view.RedrawScore();
        }
    } else {
        scope.view.RedrawScore();
    }
    scope.core.EditFocus = true;
}
