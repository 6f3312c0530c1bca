// The text dialog's steps: the text of the record under the cursor, and its commit.
#include "editor/text_dialog.h"

#include "core/main_view.h"
#include "editor/commit.h"
#include "editor/cursor_view.h"
#include "editor/editor_scope.h"
#include "editor/undo.h"

namespace {} // namespace

QString StoredNoteText(const QString& typed) {
    QString text = typed;
    text.remove(QChar(kFieldSeparator));
    text.remove(QChar(kRecordSeparator));
    return text.left(kNoteTextLimit);
}

QString TextDialogOpened(CoreState& core, ScoreState& score, ErrorReporter& errors) {
    core.EditFocus = false;
    const LooseValue text = ExtractNote(score, score.CurrentNote, EventField::Text, errors);
    return text.IsText() ? text.ToText() : QString();
}

void ValiderTexte(EditorScope& scope, const QString& typed) {
    const UndoStepGroup step(scope.undo, UndoAction::Texte);
    scope.editor.NoteBuffer.Text = StoredNoteText(typed);
    ValidateNote(scope, false, true);
}

void TextDialogClosed(MainView& view, CursorView& cursor) {
    // NOTE: EditFocus stays clear: the edit box takes the keyboard back when the redraw gives it the focus.
    view.RedrawScore();
    cursor.StartBlinkTimer();
}
