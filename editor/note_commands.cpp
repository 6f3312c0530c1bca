// The commands of the "Note" and "Effet" menus and of the edit toolbar tEdit on the note being entered.
#include "editor/note_commands.h"

#include "core/main_view.h"
#include "editor/commit.h"
#include "editor/cursor.h"
#include "editor/editor_scope.h"

#include <optional>

namespace {

constexpr int16_t kDoubleCroche = 4;
constexpr int16_t kBend = 1;
constexpr int16_t kLastEffect = 3;

const QString kProgramName = QStringLiteral("Brisalto");
const QString kSeveralHolesPrompt =
    QStringLiteral("Entrez tous les trous devants ètre jouers en mème temps séparés d'un tiret.");

// The toolbar, the menu check marks and the edit box show the buffer again.
void ShowBuffer(EditBoxScope& box) {
    box.UpdateEditToolbar();
    DrawEditBox(box);
}

// The staff position of the event before the cursor; nothing on the first event (the record before it
// is the signature) or when that record holds no readable position.
std::optional<int16_t> PreviousEventPosition(EditorScope& scope) {
    const int previous = scope.score.CurrentNote - 1;
    if (previous < 2)
        return std::nullopt;
    const LooseValue field = ExtractNote(scope.score, previous, EventField::Position, scope.errors);
    if (!field.IsText())
        return std::nullopt;
    return field.ToInt();
}

void SlurToPreviousEvent(EditorScope& scope) {
    NoteBufferRecord& buffer = scope.editor.NoteBuffer;
    buffer.Slur = true;
    buffer.Rest = false;
    if (const std::optional<int16_t> position = PreviousEventPosition(scope))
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

void ToolbarSlur(EditorScope& scope) {
    NoteBufferRecord& buffer = scope.editor.NoteBuffer;
    if (buffer.Slur) {
        buffer.Slur = false;
        return;
    }
    SlurToPreviousEvent(scope);
    buffer.Effect = 0;
}

// A button's own effect on the buffer; the dialog buttons have none here.
void ApplyToolbarButton(EditorScope& scope, const QString& description) {
    NoteBufferRecord& buffer = scope.editor.NoteBuffer;
    static const QString kDurations[] = {QStringLiteral("Ronde"),     QStringLiteral("Blanche"),
                                         QStringLiteral("Noire"),     QStringLiteral("Croche"),
                                         QStringLiteral("DblCroche"), QStringLiteral("Appogiature")};
    for (int16_t kind = 0; kind <= KindCode(RecordKind::Appogiature); ++kind) {
        if (description == kDurations[kind]) {
            buffer.Kind = kind;
            return;
        }
    }
    static const QString kAccidentals[] = {QStringLiteral("Dièse"), QStringLiteral("Bémol"),
                                           QStringLiteral("Bécar")};
    for (int16_t accidental = 1; accidental <= 3; ++accidental) {
        if (description == kAccidentals[accidental - 1]) {
            scope.editor.ModelSignRecord = 0;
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
        ToolbarSlur(scope);
    else if (description == QStringLiteral("Souffler"))
        buffer.Breath = 1;
    else if (description == QStringLiteral("Aspirer"))
        buffer.Breath = 2;
    else if (description == QStringLiteral("Valider"))
        ValidateNote(scope, true, true);
}

} // namespace

void SetDuration(NoteBufferScope& scope, int16_t Kind) {
    if (Kind < 0 || Kind > KindCode(RecordKind::Appogiature))
        return;
    scope.editor.NoteBuffer.Kind = Kind;
    ShowBuffer(scope.box);
}

void ToggleDotted(NoteBufferScope& scope) {
    NoteBufferRecord& buffer = scope.editor.NoteBuffer;
    buffer.Dotted = !buffer.Dotted;
    if (buffer.Rest)
        buffer.Rest = false;
    ShowBuffer(scope.box);
}

void ToggleTriplet(NoteBufferScope& scope) {
    NoteBufferRecord& buffer = scope.editor.NoteBuffer;
    buffer.Triplet = !buffer.Triplet;
    ShowBuffer(scope.box);
}

void ToggleRest(NoteBufferScope& scope) {
    ToggleRestOf(scope.editor.NoteBuffer);
    ShowBuffer(scope.box);
}

void ToggleSlur(EditorScope& scope) {
    NoteBufferRecord& buffer = scope.editor.NoteBuffer;
    if (buffer.Slur) {
        buffer.Slur = false;
    } else {
        SlurToPreviousEvent(scope);
        ValidateNote(scope, false, true);
    }
    ShowBuffer(scope.editBox);
}

void ToggleAccidental(NoteBufferScope& scope, int16_t Accidental, bool AutoTabOn) {
    if (Accidental < 1 || Accidental > 3)
        return;
    // The sign is the user's from now on.
    scope.editor.ModelSignRecord = 0;
    if (AutoTabOn)
        ToolbarAccidental(scope.editor.NoteBuffer, Accidental);
    else
        ToggleAccidentalOf(scope.editor.NoteBuffer, Accidental);
    ShowBuffer(scope.box);
}

void MenuValiderNote(EditorScope& scope) {
    ValidateNote(scope, true, true);
}

void SetEffect(NoteBufferScope& scope, int16_t Effect) {
    if (Effect < 0 || Effect > kLastEffect)
        return;
    NoteBufferRecord& buffer = scope.editor.NoteBuffer;
    buffer.Effect = Effect;
    if (Effect == kBend)
        buffer.Slur = false;
    ShowBuffer(scope.box);
}

void AskSeveralHoles(NoteBufferScope& scope, Prompts& prompts) {
    scope.editor.NoteBuffer.Holes = prompts.AskText(kProgramName, kSeveralHolesPrompt).value_or(QString());
    ShowBuffer(scope.box);
}

void EditToolbarButtonClick(EditorScope& scope, const QString& description) {
    ApplyToolbarButton(scope, description);
    NoteBufferRecord& buffer = scope.editor.NoteBuffer;
    if (buffer.Kind == kDoubleCroche)
        buffer.Dotted = false;
    if (scope.core.EditFocus)
        ValidateNote(scope, false, true);
    ShowBuffer(scope.editBox);
    scope.editor.EntryChanged = true;
}
