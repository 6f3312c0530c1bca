// The commands of the "Note" and "Effet" menus and of the edit toolbar tEdit on the note being entered.
#include "editor/note_commands.h"

#include "app/application.h"
#include "core/main_view.h"
#include "editor/commit.h"

#include <optional>

namespace {

constexpr int16_t kDoubleCroche = 4;
constexpr int16_t kAppogiature = 5;
constexpr int16_t kBend = 1;
constexpr int16_t kLastEffect = 3;

const QString kProgramName = QStringLiteral("Brisalto");
const QString kSeveralHolesPrompt =
    QStringLiteral("Entrez tous les trous devants ètre jouers en mème temps séparés d'un tiret.");

// The toolbar, the menu check marks and the edit box show the buffer again.
void ShowBuffer(Application& app) {
    app.hooks.UpdateEditToolbar();
    if (app.view)
        app.view->DrawEditBox();
}

// The staff position of the event before the cursor; nothing on the first event (the record before it
// is the signature) or when that record holds no readable position.
std::optional<int16_t> PreviousEventPosition(Application& app) {
    const int previous = app.score.CurrentNote - 1;
    if (previous < 2)
        return std::nullopt;
    const LooseValue field = ExtractNote(app.score, previous, 1, app.errors);
    if (!field.IsText())
        return std::nullopt;
    return field.ToInt();
}

void SlurToPreviousEvent(Application& app) {
    NoteBufferRecord& buffer = app.editor.NoteBuffer;
    buffer.Slur = true;
    buffer.Rest = false;
    if (const std::optional<int16_t> position = PreviousEventPosition(app))
        buffer.Position = *position;
}

void ToggleRestOf(NoteBufferRecord& buffer) {
    if (buffer.Rest) {
        buffer.Rest = false;
        return;
    }
    buffer.Rest = true;
    buffer.Slur = false;
    buffer.Effect = 0;
}

void ToggleAccidentalOf(NoteBufferRecord& buffer, int16_t accidental) {
    buffer.Accidental = buffer.Accidental == accidental ? int16_t(0) : accidental;
}

// The toolbar's accidentals also clear what the note's tablature was: holes, breath and bend.
void ToolbarAccidental(NoteBufferRecord& buffer, int16_t accidental) {
    ToggleAccidentalOf(buffer, accidental);
    buffer.Holes.clear();
    buffer.Breath = 0;
    if (buffer.Effect == kBend)
        buffer.Effect = 0;
}

void ToolbarSlur(Application& app) {
    NoteBufferRecord& buffer = app.editor.NoteBuffer;
    if (buffer.Slur) {
        buffer.Slur = false;
        return;
    }
    SlurToPreviousEvent(app);
    buffer.Effect = 0;
}

// A button's own effect on the buffer; the dialog buttons have none here.
void ApplyToolbarButton(Application& app, const QString& description) {
    NoteBufferRecord& buffer = app.editor.NoteBuffer;
    static const QString kDurations[] = {QStringLiteral("Ronde"),     QStringLiteral("Blanche"),
                                         QStringLiteral("Noire"),     QStringLiteral("Croche"),
                                         QStringLiteral("DblCroche"), QStringLiteral("Appogiature")};
    for (int16_t kind = 0; kind <= kAppogiature; ++kind) {
        if (description == kDurations[kind]) {
            buffer.Kind = kind;
            return;
        }
    }
    static const QString kAccidentals[] = {QStringLiteral("Dièse"), QStringLiteral("Bémol"),
                                           QStringLiteral("Bécar")};
    for (int16_t accidental = 1; accidental <= 3; ++accidental) {
        if (description == kAccidentals[accidental - 1]) {
            ToolbarAccidental(buffer, accidental);
            return;
        }
    }
    if (description == QStringLiteral("Pointer"))
        buffer.Dotted = !buffer.Dotted;
    else if (description == QStringLiteral("Triolet"))
        buffer.Triplet = !buffer.Triplet;
    else if (description == QStringLiteral("Silence"))
        ToggleRestOf(buffer);
    else if (description == QStringLiteral("Liaison"))
        ToolbarSlur(app);
    else if (description == QStringLiteral("Souffler"))
        buffer.Breath = 1;
    else if (description == QStringLiteral("Aspirer"))
        buffer.Breath = 2;
    else if (description == QStringLiteral("Valider"))
        ValidateNote(app, true, true);
}

} // namespace

void SetDuration(Application& app, int16_t Kind) {
    if (Kind < 0 || Kind > kAppogiature)
        return;
    app.editor.NoteBuffer.Kind = Kind;
    ShowBuffer(app);
}

void ToggleDotted(Application& app) {
    NoteBufferRecord& buffer = app.editor.NoteBuffer;
    buffer.Dotted = !buffer.Dotted;
    if (buffer.Rest)
        buffer.Rest = false;
    ShowBuffer(app);
}

void ToggleTriplet(Application& app) {
    NoteBufferRecord& buffer = app.editor.NoteBuffer;
    buffer.Triplet = !buffer.Triplet;
    ShowBuffer(app);
}

void ToggleRest(Application& app) {
    ToggleRestOf(app.editor.NoteBuffer);
    ShowBuffer(app);
}

void ToggleSlur(Application& app) {
    NoteBufferRecord& buffer = app.editor.NoteBuffer;
    if (buffer.Slur) {
        buffer.Slur = false;
    } else {
        SlurToPreviousEvent(app);
        ValidateNote(app, false, true);
    }
    ShowBuffer(app);
}

void ToggleAccidental(Application& app, int16_t Accidental) {
    if (Accidental < 1 || Accidental > 3)
        return;
    ToggleAccidentalOf(app.editor.NoteBuffer, Accidental);
    ShowBuffer(app);
}

void MenuValiderNote(Application& app) {
    ValidateNote(app, true, true);
}

void SetEffect(Application& app, int16_t Effect) {
    if (Effect < 0 || Effect > kLastEffect)
        return;
    NoteBufferRecord& buffer = app.editor.NoteBuffer;
    buffer.Effect = Effect;
    if (Effect == kBend)
        buffer.Slur = false;
    ShowBuffer(app);
}

void AskSeveralHoles(Application& app) {
    app.editor.NoteBuffer.Holes = app.prompts.AskText(kProgramName, kSeveralHolesPrompt).value_or(QString());
    ShowBuffer(app);
}

void EditToolbarButtonClick(Application& app, const QString& description) {
    ApplyToolbarButton(app, description);
    NoteBufferRecord& buffer = app.editor.NoteBuffer;
    if (buffer.Kind == kDoubleCroche)
        buffer.Dotted = false;
    if (app.core.EditFocus)
        ValidateNote(app, false, true);
    ShowBuffer(app);
    app.editor.EntryChanged = true;
}
