// The text dialog fTexte: the text drawn above the note under the cursor.
#pragma once

#include <QString>

struct CoreState;
struct EditorScope;
struct ScoreState;
class CursorView;
class ErrorReporter;
class MainView;

// The longest text kept above a note, so that its record stays short enough to be read back from a file.
constexpr int kNoteTextLimit = 400;

// The text as it is stored: without the separators of fields and records, which would split the score,
// and cut to kNoteTextLimit characters.
QString StoredNoteText(const QString& typed);
// Opening: EditFocus cleared; gives what the text box shows (field 8 of the record under the cursor,
// empty for an empty slot).
QString TextDialogOpened(CoreState& core, ScoreState& score, ErrorReporter& errors);
// "Valider": the text committed in place on the record under the cursor.
void ValiderTexte(EditorScope& scope, const QString& typed);
// After the dialog has closed, whichever button closed it: the score redrawn, the edit box blinking.
void TextDialogClosed(MainView& view, CursorView& cursor);
