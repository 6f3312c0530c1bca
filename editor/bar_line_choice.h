// The bar-line dialog's logic: the options and what they enable, the repeat count, the code written
// (type + 10 x repeats) and where it goes.
#pragma once

#include <QString>
#include <cstdint>

struct EditorScope;

// Bar-line types of field 10.
enum BarLineType : int16_t {
    BarAutomatic = 0,
    BarSimple = 1,
    BarPhraseStart = 2,
    BarPhraseEnd = 3,
    BarRepeatStart = 4,
    BarPhraseEndAndStart = 5,
};

// The option buttons of fBMesures, in the order shown.
enum BarOption : int {
    NoBarOption = -1,
    OptAutomatique = 0, // "Géstion automatique"
    OptNormale,         // "Barre simple"
    OptDébutRep,        // "Début de phrase"
    OptFinRep,          // "Fin de phrase"
    OptFinDébut,        // "Fin de phrase + début"
};
constexpr int kBarOptionCount = 5;

constexpr int16_t kMaxRepeats = 10;

// What the dialog shows and holds.
struct BarDialogState {
    int Option = NoBarOption;
    int16_t Type = BarAutomatic;
    int16_t Count = 0;
    bool Before = true;                      // cmbPosition: "Avant" (true) or "Après"
    bool StartRepeatTicked = false;          // chkStartRep
    bool RepeatTicked = false;               // chkRep
    QString CountText = QStringLiteral("1"); // txtNbRep
    int16_t ScrollValue = 1;                 // scrReprises, 1..10
    bool CountBoxEnabled = false;
    bool ScrollEnabled = false;
    bool RepeatCheckEnabled = false;
    bool StartRepeatEnabled = false;
};

// The caption of an option and the picture it shows (a file of the folder "Pictures").
QString BarOptionCaption(int option);
QString BarOptionPicture(int option);
// The path of that picture beside the program; empty for no option.
QString BarPicturePath(const QString& programFolder, int option);

int16_t BarLineCode(int16_t type, int16_t repeats);

// The dialog as it opens on the bar-line code of the record under the cursor.
BarDialogState OpenBarDialogState(int16_t barLine);
// The click action of an option button.
void ChooseBarOption(BarDialogState& state, int option);
// chkRep ticked or unticked.
void SetRepeatTicked(BarDialogState& state, bool ticked);
// The count box changed: the scroll bar follows and the count is the number typed.
void SetCountText(BarDialogState& state, const QString& text);
// The scroll bar moved: the box shows its value and the count follows.
void SetCountScroll(BarDialogState& state, int value);
// The code "Valider" writes: the type (2 becomes 4 with "Début de reprise" ticked) + 10 x the count.
int16_t ChosenBarCode(const BarDialogState& state);

// "Valider": commits the note under the cursor, writes the chosen code on the record before it
// ("Avant") or on it ("Après"), and puts the cursor back on the selected note.
void PlaceBarLine(EditorScope& scope, const BarDialogState& state);
