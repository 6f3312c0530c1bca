// The text dialog's steps: the text of the record under the cursor, and its commit.
#include "editor/text_dialog.h"

#include "app/application.h"
#include "core/main_view.h"
#include "editor/commit.h"
#include "editor/cursor_view.h"

namespace {

constexpr int kTextField = 8;

} // namespace

QString StoredNoteText(const QString& typed) {
    QString text = typed;
    text.remove(QChar(kFieldSeparator));
    text.remove(QChar(kRecordSeparator));
    return text.left(kNoteTextLimit);
}

QString TextDialogOpened(Application& app) {
    app.core.EditFocus = false;
    const LooseValue text = ExtractNote(app.score, app.score.CurrentNote, kTextField, app.errors);
    return text.IsText() ? text.ToText() : QString();
}

void ValiderTexte(Application& app, const QString& typed) {
    app.editor.NoteBuffer.Text = StoredNoteText(typed);
    ValidateNote(app, false, true);
}

void TextDialogClosed(Application& app) {
    // NOTE: EditFocus stays clear: the edit box takes the keyboard back when the redraw gives it the focus.
    if (app.view) {
        app.view->RedrawScore();
    }
    if (app.cursorView) {
        app.cursorView->StartBlinkTimer();
    }
}
