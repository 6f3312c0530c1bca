// The properties dialog's steps on record 0 and on the tempo and spacing it mirrors.
#include "files/properties.h"

#include "files/files_scope.h"

namespace {

constexpr int kFirstEvent = 2;

// Field `field` of record 0, or `design` when it cannot be read.
QString PropertyText(RecordDialogScope& scope, int field, const QString& design) {
    const LooseValue value = ExtractPropriété(scope.score, field, scope.errors, scope.settings);
    return value.IsText() ? value.ToText() : design;
}

// A box's text as stored: no separator that would split the record or the score, and not too long.
QString FieldText(const QString& text, int limit) {
    QString field = text;
    field.remove(QChar(kFieldSeparator));
    field.remove(QChar(kRecordSeparator));
    return field.left(limit);
}

std::optional<int> Typed(RecordDialogScope& scope, const QString& text, int16_t& mirrored) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<int> value = PropertyScrollValue(text);
    if (!value) {
        scope.errors.Beep();
        return std::nullopt;
    }
    mirrored = static_cast<int16_t>(*value);
    return value;
}

} // namespace

PropertiesBoxes PropertiesOpened(RecordDialogScope& scope) {
    PropertiesBoxes boxes;
    boxes.Titre = PropertyText(scope, 0, boxes.Titre);
    boxes.Auteur = PropertyText(scope, 1, boxes.Auteur);
    boxes.Commentaires = PropertyText(scope, 2, boxes.Commentaires);
    boxes.HarmoUse = PropertyText(scope, 3, boxes.HarmoUse);
    boxes.InfosSup = PropertyText(scope, 4, boxes.InfosSup);
    boxes.Tempo = PropertyText(scope, 5, boxes.Tempo);
    if (boxes.Tempo.isEmpty()) {
        boxes.Tempo = QStringLiteral("120");
    }
    boxes.Largeur = QString::number(scope.score.BeatWidth);
    scope.core.EditFocus = false;
    scope.view.RedrawScore();
    scope.cursor.SelectNote(kFirstEvent, true);
    return boxes;
}

std::optional<int> PropertyScrollValue(const QString& text) {
    const std::optional<int16_t> value = TextToInt(text);
    if (!value || *value < kPropertyScrollMin || *value > kPropertyScrollMax) {
        return std::nullopt;
    }
    return *value;
}

std::optional<int> TempoTyped(RecordDialogScope& scope, const QString& text) {
    return Typed(scope, text, scope.score.Tempo);
}

std::optional<int> LargeurTyped(RecordDialogScope& scope, const QString& text) {
    return Typed(scope, text, scope.score.BeatWidth);
}

QString PropertiesRecord(const PropertiesBoxes& boxes) {
    const QChar sep(kFieldSeparator);
    return FieldText(boxes.Titre, kTitleLimit) + sep + FieldText(boxes.Auteur, kAuthorLimit) + sep +
           FieldText(boxes.Commentaires, kCommentsLimit) + sep + FieldText(boxes.HarmoUse, kHarmonicaLimit) +
           sep + FieldText(boxes.InfosSup, kInformationLimit) + sep +
           FieldText(boxes.Tempo, kNumberBoxLimit) + sep + FieldText(boxes.Largeur, kNumberBoxLimit) + sep;
}

void PropertiesClosed(RecordDialogScope& scope, const PropertiesBoxes& boxes) {
    scope.score.Partition[0] = PropertiesRecord(boxes);
    scope.view.RedrawScore();
    scope.cursor.SelectNote(kFirstEvent, true);
    if (scope.editor.NoteBuffer.Kind == KindCode(RecordKind::Signature)) {
        scope.editor.NoteBuffer.Kind = KindCode(RecordKind::Noire);
    }
    scope.core.Dirty = true;
    scope.view.SetTempoLabel(QString::number(scope.score.Tempo));
    scope.core.EditFocus = true;
}
