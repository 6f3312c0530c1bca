// The state of the edit operations: the undo copy and history, the internal clipboard and the paste mode.
#pragma once

#include "core/score.h"
#include "editor/undo_history.h"

#include <QString>
#include <cstdint>
#include <vector>

// What the paste-mode question answered.
enum PasteModeChoice : int16_t {
    PasteNone = 0,   // nothing chosen yet
    PasteAtEnd = 1,  // "Coller à la fin"
    PasteBefore = 2, // "Insérer avant la séléction"
    PasteOver = 3,   // "Coller sur la séléction"
    PasteCancel = 4, // "Annuler" or the close box
};

struct EditOpsState {
    // A copy of records 0..5000 as they were at the last snapshot: the base of the change under way.
    std::vector<QString> UndoCopy = std::vector<QString>(kRecordCount);
    // The changes before it, to undo and to redo.
    UndoHistory History;
    // False until a snapshot exists: restoring an empty copy would wipe the properties and signature.
    bool UndoTaken = false;
    // Records cut or copied, from entry 1 on; the first empty entry ends the list (entry 0 is unused).
    std::vector<QString> ScoreClipboard = std::vector<QString>(kRecordCount);
    int16_t PasteMode = PasteNone;
};

// The reset of a new score: no undo copy nor history and no paste mode. The clipboard is emptied only when
// the program starts, so that records copied from one score can be pasted into another opened later.
inline void ResetEditOpsState(EditOpsState& state, bool AtStartup) {
    for (QString& record : state.UndoCopy)
        record.clear();
    if (AtStartup) {
        for (QString& record : state.ScoreClipboard)
            record.clear();
    }
    state.UndoTaken = false;
    state.History = UndoHistory();
    state.PasteMode = PasteNone;
}
