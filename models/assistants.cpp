// Auto-tab, auto-note and the completion of the model from the notes entered or read.
#include "models/assistants.h"

#include "core/loose_value.h"
#include "core/score.h"
#include "models/model_scope.h"
#include "models/model_status.h"
#include "render/layout.h"

#include <limits>
#include <optional>

namespace {

constexpr int kLowestPosition = 18; // note index 0

bool NoteIndexInTable(int note) {
    return note >= 0 && note < kModelNotes;
}

// A cell read as a number: empty or not a number reads as nothing.
std::optional<double> CellNumber(const QString& cell) {
    return TextToNumber(cell);
}

// The note completion takes: from NoteBuffer, or from fields 1, 2, 3, 4 and 9 of a record.
struct CompletedNote {
    int position = 0;
    QString holes;
    QString breath;
    int accidental = 0;
    bool bend = false;
};

int FieldInt(ScoreState& score, int index, EventField field, ErrorReporter& errors) {
    return ExtractNote(score, index, field, errors).ToInt().value_or(0);
}

std::optional<CompletedNote> NoteOfRecord(const CompletionSource& source, int n) {
    const LooseValue holes = ExtractNote(source.score, n, EventField::Holes, source.errors);
    if (!holes.IsText())
        return std::nullopt;
    const std::optional<int16_t> position =
        ExtractNote(source.score, n, EventField::Position, source.errors).ToInt();
    if (!position)
        return std::nullopt;
    CompletedNote note;
    note.position = *position;
    note.holes = holes.ToText();
    const LooseValue breath = ExtractNote(source.score, n, EventField::Breath, source.errors);
    note.breath = breath.IsText() ? breath.ToText() : QString();
    note.accidental = FieldInt(source.score, n, EventField::Accidental, source.errors);
    note.bend = FieldInt(source.score, n, EventField::Effect, source.errors) == 1;
    return note;
}

CompletedNote NoteOfBuffer(const NoteBufferRecord& buffer) {
    CompletedNote note;
    note.position = buffer.Position;
    note.holes = buffer.Holes;
    note.breath = QString::number(buffer.Breath);
    note.accidental = buffer.Accidental;
    note.bend = buffer.Effect == 1;
    return note;
}

// A bar line stands between record k and the record after it.
bool BarLineAfter(const LayoutState& layout, int k) {
    return k >= 0 && k + 1 < static_cast<int>(layout.BarPlace.size()) && layout.BarPlace[k + 1].X != 0;
}

// The accidental the key and the earlier signs of the bar impose on a note without a sign of its own at
// record c, as the layout recorded them at the record before it. That record's state still holds the
// signs of its bar, so after a bar line only the key counts.
int AccidentalInForce(const ScoreState& score, const LayoutState& layout, int position, int c) {
    const int before = c - 1;
    if (before < 0 || before >= static_cast<int>(layout.SharpInEffect.size()))
        return 0;
    const int sharpLetter = KeyLetterIndex(position, 1);
    const int flatLetter = KeyLetterIndex(position, 2);
    const bool newBar = BarLineAfter(layout, before);
    int accidental = 0;
    if (newBar ? score.KeySharps[sharpLetter] : layout.SharpInEffect[before][sharpLetter])
        accidental = 1;
    if (newBar ? score.KeyFlats[flatLetter] : layout.FlatInEffect[before][flatLetter])
        accidental = 2;
    return accidental;
}

// Whether cell (note, row) is played with holes h, breath b, bent or not. A breath that is not a number
// cannot be compared, and counts as a match; an empty bend reads as not bent.
bool CellPlays(const ModelState& model, int note, int row, const QString& h, int b, bool bent) {
    if (model.ModelTable[kHolesField][row][note] != h)
        return false;
    const std::optional<double> breath = CellNumber(model.ModelTable[kBreathField][row][note]);
    if (breath && *breath != b)
        return false;
    const std::optional<double> bend = CellNumber(model.ModelTable[kBendField][row][note]);
    return (bend && *bend != 0) == bent;
}

// The model row the key signature gives the letter of staff position p: 2 sharp, 3 flat, 1 natural.
int KeyRow(const KeySignature& key, int p) {
    if (key.KeyFlats[KeyLetterIndex(p, 2)])
        return 3;
    if (key.KeySharps[KeyLetterIndex(p, 1)])
        return 2;
    return 1;
}

void AutoTab(NoteAssistScope& scope, int target) {
    // Batch commits (paste, imports, re-tabulation behind its wait message) hold no message box: the next
    // note the user enters tells.
    if (scope.core.Interactive && !scope.core.ImportBusy)
        WarnAutoTabWithoutModel(scope.model, scope.prompts);
    NoteBufferRecord& buffer = scope.editor.NoteBuffer;
    const int accidental = AccidentalForAutoTab(scope.score, scope.layout, buffer, target, scope.errors);
    ModelState& model = scope.model;
    TabFromNote(model, buffer.Position, accidental);
    buffer.Holes = model.AutoTabHoles;
    buffer.Breath = model.AutoTabBreath;
    if (model.AutoTabBend != 0)
        buffer.Effect = model.AutoTabBend;
}

void AutoNote(NoteAssistScope& scope, int target) {
    NoteBufferRecord& buffer = scope.editor.NoteBuffer;
    ModelState& model = scope.model;
    // A sign the model gave this note at an earlier commit is not one the user typed.
    const bool signFromModel = scope.editor.ModelSignRecord == target;
    const int16_t userAccidental = signFromModel ? int16_t(0) : buffer.Accidental;
    NoteFromTab(model, buffer.Holes, buffer.Breath, buffer.Effect == 1,
                KeySignature{scope.score.KeySharps, scope.score.KeyFlats});
    if (model.AutoNotePosition != -1)
        buffer.Position = model.AutoNotePosition;
    if (model.AutoNoteBreath != 0)
        buffer.Breath = model.AutoNoteBreath;
    if (model.AutoNoteAccidental != -1)
        buffer.Accidental = model.AutoNoteAccidental;
    // A natural the user wrote survives a model that answers with no accidental.
    if (buffer.Accidental == 0 && userAccidental == 3)
        buffer.Accidental = 3;
    if (model.AutoNoteAccidental != -1)
        scope.editor.ModelSignRecord =
            buffer.Accidental == model.AutoNoteAccidental ? int16_t(target) : int16_t(0);
    else if (!signFromModel)
        scope.editor.ModelSignRecord = 0;
}

} // namespace

int ModelRowOfAccidental(int accidental) {
    return (accidental == 0 || accidental == 3) ? 1 : accidental + 1;
}

void TabFromNote(ModelState& model, int p, int a) {
    const int row = ModelRowOfAccidental(a);
    const int note = kLowestPosition - p;
    // A note the model has no cell for is played with no hole, like an empty cell.
    const bool inTable = NoteIndexInTable(note) && row >= 1 && row < kModelRows;
    model.AutoTabHoles = inTable ? model.ModelTable[kHolesField][row][note] : QString();
    if (model.AutoTabHoles.isEmpty()) {
        model.AutoTabBreath = 0;
        model.AutoTabBend = 0;
        return;
    }
    const std::optional<double> breath = CellNumber(model.ModelTable[kBreathField][row][note]);
    model.AutoTabBreath = breath ? RoundToInt16(*breath).value_or(0) : 0;
    const std::optional<double> bend = CellNumber(model.ModelTable[kBendField][row][note]);
    model.AutoTabBend = (bend && *bend != 0) ? 1 : 0;
}

void NoteFromTab(ModelState& model, const QString& h, int b, bool bent, const KeySignature& key) {
    model.AutoNotePosition = -1;
    model.AutoNoteBreath = 0;
    model.AutoNoteAccidental = -1;
    int bestNote = -1;
    int bestRow = 0;
    int bestRank = 0;
    for (int note = 0; note < kModelShownNotes; ++note)
        for (int row = 1; row <= 3; ++row) {
            if (!CellPlays(model, note, row, h, b, bent))
                continue;
            const int keyRow = KeyRow(key, kLowestPosition - note);
            // Lower ranks win; within a rank the first cell met, the lowest note.
            const int rank = row == keyRow ? 0 : row == 1 ? 1 : 2;
            if (bestNote < 0 || rank < bestRank) {
                bestNote = note;
                bestRow = row;
                bestRank = rank;
            }
        }
    if (bestNote < 0)
        return;
    model.AutoNotePosition = static_cast<int16_t>(kLowestPosition - bestNote);
    const std::optional<double> breath = CellNumber(model.ModelTable[kBreathField][bestRow][bestNote]);
    if (breath)
        model.AutoNoteBreath = RoundToInt16(*breath).value_or(0);
    // The key's own sign is not written again; a natural the key alters is.
    const int keyRow = KeyRow(key, kLowestPosition - bestNote);
    const int sign = bestRow == keyRow ? 0 : bestRow == 1 ? 3 : bestRow - 1;
    model.AutoNoteAccidental = static_cast<int16_t>(sign);
}

void CompleteModel(ModelState& model, const CompletionSource& source, int n) {
    if (!model.ModelBuildOn)
        return;
    const int c = n == -1 ? source.score.CurrentNote : n;
    const std::optional<CompletedNote> read = n == -1 ? NoteOfBuffer(source.buffer) : NoteOfRecord(source, n);
    if (!read || read->holes.isEmpty())
        return;
    const CompletedNote& note = *read;
    int accidental = note.accidental;
    if (accidental == 0)
        accidental = AccidentalInForce(source.score, source.layout, note.position, c);
    if (accidental == 3)
        accidental = 0;
    const int row = accidental + 1;
    const int index = kLowestPosition - note.position;
    if (!NoteIndexInTable(index) || row < 1 || row >= kModelRows)
        return;
    QString& holes = model.ModelTable[kHolesField][row][index];
    if (!holes.isEmpty())
        return;
    holes = note.holes;
    model.ModelTable[kBreathField][row][index] = note.breath;
    if (note.bend)
        model.ModelTable[kBendField][row][index] = QStringLiteral("1");
}

void CompleteModel(NoteAssistScope& scope, int n) {
    CompleteModel(scope.model,
                  CompletionSource{scope.score, scope.editor.NoteBuffer, scope.layout, scope.errors}, n);
}

void CompleteModelFromScore(ModelCompletionScope& scope) {
    if (!scope.model.ModelBuildOn)
        return;
    // NOTE: a score just read has not been laid out yet, so the accidentals in force come from a layout of
    // our own; the layout of the score view is left as it is. The width is large enough for any bar.
    LayoutState layout;
    LayoutScore(layout, scope.score, scope.display, scope.errors, std::numeric_limits<int32_t>::max() / 4);
    const CompletionSource source{scope.score, scope.editor.NoteBuffer, layout, scope.errors};
    const int end = FirstEmptyRecord(scope.score);
    for (int k = 2; k < end && k < kRecordCount; ++k)
        CompleteModel(scope.model, source, k);
}

int AccidentalForAutoTab(ScoreState& score, const LayoutState& layout, const NoteBufferRecord& buffer,
                         int target, ErrorReporter& errors) {
    int accidental = buffer.Accidental;
    if (accidental != 0)
        return accidental;
    const int position = buffer.Position;
    if (score.KeySharps[KeyLetterIndex(position, 1)])
        accidental = 1;
    if (score.KeyFlats[KeyLetterIndex(position, 2)])
        accidental = 2;
    // A sign written earlier holds until the end of its bar: the search ends at the bar line before the note.
    for (int k = target - 1; k >= 2; --k) {
        if (BarLineAfter(layout, k))
            break;
        const std::optional<int16_t> kPosition = ExtractNote(score, k, EventField::Position, errors).ToInt();
        const std::optional<int16_t> kSign = ExtractNote(score, k, EventField::Accidental, errors).ToInt();
        if (kPosition && *kPosition == position && kSign && *kSign != 0) {
            accidental = *kSign;
            break;
        }
    }
    return accidental;
}

void AssistNote(NoteAssistScope& scope, bool Advance, int target) {
    if (Advance) {
        const bool hadHoles = ModelHasHoles(scope.model);
        CompleteModel(scope, -1);
        // The first hole completion gives makes a model of it: the status bar says so.
        if (!hadHoles && ModelHasHoles(scope.model))
            ShowModelStatus(scope.view, scope.model);
    }
    const NoteBufferRecord& buffer = scope.editor.NoteBuffer;
    if (scope.model.AutoTabOn && buffer.Holes.isEmpty())
        AutoTab(scope, target);
    if (scope.model.AutoNoteOn && !buffer.Holes.isEmpty() && buffer.Breath != 0)
        AutoNote(scope, target);
}
