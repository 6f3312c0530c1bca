// The model creation wizard's logic: tunings, transposition, reference list and the model it builds.
#include "models/wizard.h"

#include "core/loose_value.h"
#include "models/model.h"
#include "models/tuning_pitches.h"
#include "models/tuning_search.h"
#include "platform/prompts.h"

#include <QDir>
#include <algorithm>
#include <array>

namespace {

// Key texts at their offsets.
constexpr std::array<const char*, 12> kKeys = {"C",  "Db", "D",  "Eb", "E",  "F",
                                               "F#", "G",  "Ab", "A",  "Bb", "B"};

// The notes of bend depth 0, 1, 2 blown (S, Sb, Sbb) and drawn (A, Ab, Abb).
constexpr std::array<int, 3> kBlowNotes = {NoteS, NoteSb, NoteSbb};
constexpr std::array<int, 3> kDrawNotes = {NoteA, NoteAb, NoteAbb};

// Bend depths 1 and 2 give the same text: hole 2 drawn reads "2 aspiré + tirer" for both, so a
// text alone may not identify one choice.
QString ChoiceText(int hole, int breath, int depth) {
    QString text =
        QString::number(hole) + (breath == 1 ? QStringLiteral(" soufflé") : QStringLiteral(" aspiré"));
    if (depth != 0)
        text += QStringLiteral(" + tirer");
    return text;
}

// Both lists grow together, since a row found in referenceTexts is used as the index into
// ReferenceChoices.
void AddChoice(WizardState& state, int hole, int breath, int depth) {
    state.ReferenceChoices.push_back(
        {static_cast<int16_t>(hole), static_cast<int16_t>(breath), static_cast<int16_t>(depth)});
    state.referenceTexts.push_back(ChoiceText(hole, breath, depth));
}

} // namespace

QStringList ListTunings(const QString& folder) {
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*.md")}, QDir::Files | QDir::Readable, QDir::Name);
    QStringList names;
    // Drops the three characters of ".md"; RefreshWizard adds them back to find the file.
    for (const QString& file : files)
        names.push_back(file.left(file.size() - 3));
    return names;
}

QString KeyText(int offset) {
    // The double remainder brings negative offsets into range: -1 gives 11, which is "B".
    return QLatin1String(kKeys[((offset % 12) + 12) % 12]);
}

int KeyOffset(const QString& key) {
    for (int offset = 0; offset < static_cast<int>(kKeys.size()); ++offset)
        if (key == QLatin1String(kKeys[offset]))
            return offset;
    return 0;
}

// Pitch classes run from 1 for C to 12 for B, leaving 0 for a note the table lacks. Index 8 wraps
// to 1, the letter B, and gives 12.
int16_t NaturalPitchClass(int s) {
    static constexpr std::array<int16_t, 7> classes = {10, 12, 1, 3, 5, 6, 8}; // A B C D E F G
    return classes[((s % 7) + 7) % 7];
}

QString NoteLetter(int s) {
    static constexpr std::array<char, 7> letters = {'A', 'B', 'C', 'D', 'E', 'F', 'G'};
    return QString(QChar::fromLatin1(letters[((s % 7) + 7) % 7]));
}

// Works in place, so a second call would add the key again; RefreshWizard reads the tuning anew
// before each call. In G, offset 7, an A (10) becomes 17 - 12 = 5, an E.
void TransposeTuning(TuningNotes& table, const QString& key) {
    const int k = KeyOffset(key);
    for (int hole = 1; hole <= kTuningHoleCount; ++hole)
        for (int note = 1; note <= kTuningNotesPerHole; ++note) {
            const int v = table.At(hole, note);
            // 0 marks an absent note and must stay 0, or it would turn into a real one.
            if (v != 0)
                table.Set(hole, note, static_cast<int16_t>(v + k > 12 ? v + k - 12 : v + k));
        }
}

// Within a hole the choices go by bend depth, blown before drawn. Only the pitch class is
// compared, so the same note in every octave is listed.
void BuildReferenceList(WizardState& state, int R) {
    state.R = static_cast<int16_t>(R);
    state.ReferenceChoices.clear();
    state.referenceTexts.clear();
    const int p = NaturalPitchClass(R);
    for (int hole = 1; hole <= kTuningHoleCount; ++hole)
        for (int depth = 0; depth <= 2; ++depth) {
            if (state.TuningTable.At(hole, kBlowNotes[depth]) == p)
                AddChoice(state, hole, 1, depth);
            if (state.TuningTable.At(hole, kDrawNotes[depth]) == p)
                AddChoice(state, hole, 2, depth);
        }
}

int ReferenceNoteY(int R) {
    // One step up the scale is 60 higher on the picture, so y falls as R grows: index 8 stands at
    // 400.
    return 880 - 60 * R;
}

int WizardHoleCount(const QString& txtNbTrous) {
    return TextToInt(txtNbTrous).value_or(0);
}

bool RefreshWizard(WizardState& state, WizardBoxes& boxes, const QString& programFolder, Prompts& prompts) {
    // Runs before the file name is built, so the first tuning listed is loaded when none is chosen
    // yet.
    if (boxes.cmbAccordage.isEmpty() && !boxes.accordageList.isEmpty())
        boxes.cmbAccordage = boxes.accordageList.front();
    const bool read = LoadTuning(ModelFolder(programFolder) + boxes.cmbAccordage + QStringLiteral(".md"),
                                 state.TuningTable);
    if (!read)
        prompts.Ask(kWizardTitle, QStringLiteral("Impossible d'ouvrir le modèle d'accordage !"),
                    PromptButtons::Ok, PromptIcon::Error);
    if (boxes.cmbTona.isEmpty())
        boxes.cmbTona = QStringLiteral("C");
    // Must come before the reference list, which compares the sounding notes of the transposed
    // table.
    TransposeTuning(state.TuningTable, boxes.cmbTona);
    BuildReferenceList(state, std::clamp(boxes.scrNRefer, 0, kReferenceTop));
    // The old choice belongs to the former list and may name a hole that no longer gives the note.
    boxes.cmbNoteRefer.clear();
    return read;
}

int ChosenReference(const WizardState& state, const QString& cmbNoteRefer) {
    return static_cast<int>(state.referenceTexts.lastIndexOf(cmbNoteRefer));
}

bool BuildModel(ModelState& model, const WizardState& state, const WizardBoxes& boxes, Prompts& prompts) {
    // An empty box counts as no reference without searching the list.
    const int d = boxes.cmbNoteRefer.isEmpty() ? -1 : ChosenReference(state, boxes.cmbNoteRefer);
    // All checks come before the first write to the model, so a refusal leaves it untouched.
    if (boxes.cmbAccordage.isEmpty() || boxes.cmbTona.isEmpty() || boxes.txtNbTrous.isEmpty() || d < 0) {
        prompts.Ask(kWizardTitle, QStringLiteral("Tous les champs doivent ètre remplis !"), PromptButtons::Ok,
                    PromptIcon::Error);
        return false;
    }
    // The reference only settles the octave: the model is the same whichever of the notes that sound
    // alike the user took for it.
    const ReferenceChoice& choice = state.ReferenceChoices[d];
    const TuningPitches pitches = PitchesOfTuning(state.TuningTable);
    const std::optional<int> reference = pitches.At(choice.hole, TuningNoteOf(choice.breath, choice.bend));
    // The shift between the reference note as written on the staff and the pitch the tuning gives
    // its hole; it is passed on to place the whole tuning. Without a pitch for that hole there is
    // no shift.
    const int octaves = reference ? StaffPitch(state.R) - *reference : 0;
    // The table ends at kTuningHoleCount, so a larger number typed fills the cells from the holes
    // that exist; a negative one or a text that is no number uses none.
    const int holeCount = std::clamp(WizardHoleCount(boxes.txtNbTrous), 0, int(kTuningHoleCount));
    FillModelCells(model, pitches, octaves, holeCount, kModelShownNotes - 1);
    model.ModelName = boxes.cmbAccordage;
    model.ModelKey = boxes.cmbTona;
    model.ModelHoles = static_cast<int16_t>(WizardHoleCount(boxes.txtNbTrous));
    return true;
}
