// The model creation wizard's logic (fCreaMod): the tunings of "Modèles", the transposition to the
// harmonica's key, the list of reference choices and the model built from tuning, key and reference.
#pragma once

#include "models/model_state.h"
#include "models/tuning_reader.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class Prompts;

inline constexpr int kReferenceTop = 16; // scrNRefer runs 0..16, a model note index
inline const QString kWizardTitle = QStringLiteral("Brisalto");

// One row of the reference list: the hole, the breath (1 blow, 2 draw) and the bend depth (0..2).
struct ReferenceChoice {
    int16_t hole = 0;
    int16_t breath = 0;
    int16_t bend = 0;
    bool operator==(const ReferenceChoice&) const = default;
};

// What the wizard's boxes hold.
struct WizardBoxes {
    QStringList accordageList; // the tunings listed from "Modèles"
    QString cmbAccordage;
    QString cmbTona;
    QString txtNbTrous = QStringLiteral("10");
    int scrNRefer = 8;
    QString cmbNoteRefer;
};

struct WizardState {
    TuningNotes TuningTable; // transposed to cmbTona
    std::vector<ReferenceChoice> ReferenceChoices;
    QStringList referenceTexts; // the list of cmbNoteRefer, one text per choice
    int16_t R = 8;
};

// The names of the "*.md" files of `folder` without their extension, in name order.
QStringList ListTunings(const QString& folder);
// The key text of an offset 0..11 ("C", "Db" ... "B"), the names the key box lists.
QString KeyText(int offset);
// The key offset of a key text ("C" 0 ... "B" 11); any other text 0.
int KeyOffset(const QString& key);
// The natural pitch class of model note index s (0 is A), and its letter ("A" ... "G").
int16_t NaturalPitchClass(int s);
QString NoteLetter(int s);
// Every note of the table moved up by the key's offset, wrapping past B.
void TransposeTuning(TuningNotes& table, const QString& key);
// The holes giving the natural note of reference index R, blown or drawn, plain or bent, in hole order.
void BuildReferenceList(WizardState& state, int R);
// The height of the reference note on the small staff.
int ReferenceNoteY(int R);
// txtNbTrous as an integer (0 when it is not a number).
int WizardHoleCount(const QString& txtNbTrous);

// RefreshWizard up to the drawing: the tuning read again and transposed, and the reference list rebuilt
// (the choice shown is cleared with it). The model keeps its name, key and hole count until a model is
// built: a cancelled wizard leaves the loaded model as it was. An unreadable tuning shows its message; the
// table keeps what was read. False in that case.
bool RefreshWizard(WizardState& state, WizardBoxes& boxes, const QString& programFolder, Prompts& prompts);
// The row of the choice the reference box shows: the last entry with its text; -1 when none has it.
int ChosenReference(const WizardState& state, const QString& cmbNoteRefer);
// "Créer le modèle": fills the 153 cells from the transposed tuning and the reference. The reference note
// sets the octave the tuning sounds in; each cell then takes the note of holes 1..txtNbTrous that sounds its
// pitch (plain before bent, lower hole first), or no hole. With a box empty (or a
// reference that is not in the list) the message asks for every field and nothing changes: false. Built,
// the model takes the boxes' tuning, key and hole count as its name, key and hole count.
bool BuildModel(ModelState& model, const WizardState& state, const WizardBoxes& boxes, Prompts& prompts);
