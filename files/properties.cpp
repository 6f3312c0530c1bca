// The properties dialog's steps on record 0 and on the tempo and spacing it mirrors.
#include "files/properties.h"

#include "app/application.h"
#include "core/main_view.h"

namespace {

constexpr int kFirstEvent = 2;
constexpr int16_t kSignatureKind = 10;
constexpr int16_t kQuarterKind = 2;

// Field `field` of record 0, or `design` when it cannot be read.
QString PropertyText(Application& app, int field, const QString& design) {
    const LooseValue value = ExtractPropriété(app.score, field, app.errors, *app.settings);
    return value.IsText() ? value.ToText() : design;
}

// A box's text as stored: no separator that would split the record or the score, and not too long.
QString FieldText(const QString& text, int limit) {
    QString field = text;
    field.remove(QChar(kFieldSeparator));
    field.remove(QChar(kRecordSeparator));
    return field.left(limit);
}

std::optional<int> Typed(Application& app, const QString& text, int16_t& mirrored) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<int> value = PropertyScrollValue(text);
    if (!value) {
        app.errors.Beep();
        return std::nullopt;
    }
    mirrored = static_cast<int16_t>(*value);
    return value;
}

} // namespace

PropertiesBoxes PropertiesOpened(Application& app) {
    PropertiesBoxes boxes;
    boxes.Titre = PropertyText(app, 0, boxes.Titre);
    boxes.Auteur = PropertyText(app, 1, boxes.Auteur);
    boxes.Commentaires = PropertyText(app, 2, boxes.Commentaires);
    boxes.HarmoUse = PropertyText(app, 3, boxes.HarmoUse);
    boxes.InfosSup = PropertyText(app, 4, boxes.InfosSup);
    boxes.Tempo = PropertyText(app, 5, boxes.Tempo);
    if (boxes.Tempo.isEmpty()) {
        boxes.Tempo = QStringLiteral("120");
    }
    boxes.Largeur = QString::number(app.score.BeatWidth);
    app.core.EditFocus = false;
    if (app.view) {
        app.view->RedrawScore();
        app.view->SelectNote(kFirstEvent, true);
    }
    return boxes;
}

std::optional<int> PropertyScrollValue(const QString& text) {
    const std::optional<int16_t> value = TextToInt(text);
    if (!value || *value < kPropertyScrollMin || *value > kPropertyScrollMax) {
        return std::nullopt;
    }
    return *value;
}

std::optional<int> TempoTyped(Application& app, const QString& text) {
    return Typed(app, text, app.score.Tempo);
}

std::optional<int> LargeurTyped(Application& app, const QString& text) {
    return Typed(app, text, app.score.BeatWidth);
}

QString PropertiesRecord(const PropertiesBoxes& boxes) {
    const QChar sep(kFieldSeparator);
    return FieldText(boxes.Titre, kTitleLimit) + sep + FieldText(boxes.Auteur, kAuthorLimit) + sep +
           FieldText(boxes.Commentaires, kCommentsLimit) + sep + FieldText(boxes.HarmoUse, kHarmonicaLimit) +
           sep + FieldText(boxes.InfosSup, kInformationLimit) + sep +
           FieldText(boxes.Tempo, kNumberBoxLimit) + sep + FieldText(boxes.Largeur, kNumberBoxLimit) + sep;
}

void PropertiesClosed(Application& app, const PropertiesBoxes& boxes) {
    app.score.Partition[0] = PropertiesRecord(boxes);
    if (app.view) {
        app.view->RedrawScore();
        app.view->SelectNote(kFirstEvent, true);
    }
    if (app.editor.NoteBuffer.Kind == kSignatureKind) {
        app.editor.NoteBuffer.Kind = kQuarterKind;
    }
    app.core.Dirty = true;
    if (app.view) {
        app.view->SetTempoLabel(QString::number(app.score.Tempo));
    }
    app.core.EditFocus = true;
}
