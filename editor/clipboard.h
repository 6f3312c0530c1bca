// Cut, copy and paste of a range of events through the internal clipboard ScoreClipboard.
#pragma once

#include <QString>
#include <cstdint>

struct EditorScope;
struct EditOpsState;
struct ScoreState;

// What the paste-mode question fColler needs from its window: opening it, and letting window events
// run while the caller waits for PasteMode to change. The widget implements it; tests script it.
class PasteModeQuestion {
public:
    virtual ~PasteModeQuestion() = default;
    virtual void Open() = 0;
    virtual void ProcessEvents() = 0;
};

// The number of records in the clipboard: the entries from 1 up to the first empty one.
int ClipboardCount(const EditOpsState& editOps);
// Opens fColler and waits until it sets PasteMode; gives the mode chosen (PasteAtEnd .. PasteCancel).
int16_t AskPasteMode(EditOpsState& editOps, PasteModeQuestion& question);

// Records first..last (clamped to the events) into the clipboard from entry 1; the rest of it emptied.
void CopyRange(const ScoreState& score, EditOpsState& editOps, int first, int last);
// The same, then the records removed from the score.
void CutRange(EditorScope& scope, int first, int last);
// Pastes the clipboard by PasteMode at record `first`; false when nothing changed. A paste that would
// take the events past record 4999 shows the 5000-note limit and changes nothing.
bool PasteClipboard(EditorScope& scope, int16_t pasteMode, int first);

// The OK button of the range dialog: the note numbers of its two boxes (record index - 1), the mode
// of its caption (RangeMode) and, for a paste, the mode chosen. Takes the snapshot, does the work,
// clears PasteMode and redraws the score. The cursor keeps its index, within the score, and after a cut
// or a paste its record is loaded again: the one it stood on may have moved.
void PerformRangeOperation(EditorScope& scope, int mode, const QString& startText, const QString& endText);
