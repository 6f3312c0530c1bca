// The harmonica model in memory, the model window's selected cell and the assistants' switches and results.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

// Cells are indexed [field][row][note index]: fields 1 holes, 2 breath, 3 bend; rows 1 natural, 2 sharp,
// 3 flat; note index i stands for staff position 18 - i. Only fields 1..3, rows 1..3 and notes 0..16 are
// shown and saved; index 17 (position 1) exists so that the top position of note entry has a cell.
constexpr int kModelFields = 4;
constexpr int kModelRows = 4;
constexpr int kModelNotes = 21;
constexpr int kModelShownNotes = 17; // note indexes 0..16
constexpr int kHolesField = 1;
constexpr int kBreathField = 2;
constexpr int kBendField = 3;

// A cell holds a text: the empty text when never set, integers in decimal ("0" is not "").
using ModelCells = std::array<std::array<std::array<QString, kModelNotes>, kModelRows>, kModelFields>;

// What the "Assistants" menu shows for its switches: captions and check marks.
struct AssistantMenuEntries {
    QString autoTabCaption = QStringLiteral("Auto-tab inactif");
    bool autoTabChecked = false;
    QString autoNoteCaption = QStringLiteral("Auto-note inactif");
    bool autoNoteChecked = false;
    bool buildChecked = false; // "Compléter le modèle"
    bool useChecked = false;   // "Na pas le modifier"
};

struct ModelState {
    ModelCells ModelTable;
    QString ModelName;
    QString ModelKey;
    int16_t ModelHoles = 0;
    // The cell selected in the model window.
    int16_t ModelCellNote = 0;
    int16_t ModelCellRow = 1;

    bool AutoTabOn = false;
    bool AutoNoteOn = false;
    bool ModelBuildOn = false;
    AssistantMenuEntries menu;
    // Auto-tab has told the user that no model gives holes; cleared once a model gives some again.
    bool NoModelWarned = false;

    // Results of TabFromNote.
    QString AutoTabHoles;
    int16_t AutoTabBreath = 0;
    int16_t AutoTabBend = 0;
    // Results of NoteFromTab: -1, 0, -1 when nothing was found.
    int16_t AutoNotePosition = 0;
    int16_t AutoNoteBreath = 0;
    int16_t AutoNoteAccidental = 0;
};

// The reset of a new score: every cell emptied and the auto-note results 0. Name, key, hole count and
// the switches are left as they are.
void ResetModelState(ModelState& model);
