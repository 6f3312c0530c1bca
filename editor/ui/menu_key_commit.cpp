// Menu entries chosen by their keys in the edit box: the command, then the key's commit.
#include "editor/ui/menu_key_commit.h"

#include "editor/note_entry.h"
#include "platform/qt/qt_keys.h"

#include <QAction>
#include <QKeySequence>
#include <QShortcutEvent>

MenuKeyCommit::MenuKeyCommit(EditorScope& scope, QObject* parent) : QObject(parent), scope_(scope) {}

void MenuKeyCommit::Watch(QAction* entry) {
    entry->installEventFilter(this);
}

// The shortcut takes the key's press, which never reaches the edit box: the key is handed to the note
// entry here, once the command has run.
bool MenuKeyCommit::eventFilter(QObject* watched, QEvent* event) {
    auto* entry = qobject_cast<QAction*>(watched);
    if (!entry || event->type() != QEvent::Shortcut)
        return QObject::eventFilter(watched, event);
    const auto* shortcut = static_cast<QShortcutEvent*>(event);
    if (shortcut->isAmbiguous() || shortcut->key().isEmpty())
        return QObject::eventFilter(watched, event);
    const bool editBoxHadKeyboard = scope_.core.EditFocus && scope_.core.ScoreLoaded;
    entry->trigger();
    // NOTE: "Plusieurs trous" asks in an input box that has closed by now: its holes are committed too.
    if (editBoxHadKeyboard) {
        const QKeyCombination combination = shortcut->key()[0];
        const PlatformKey key = KeyFromQt(combination.key(), combination.keyboardModifiers());
        EditBoxKeyDown(scope_, key.KeyCode, key.Shift);
    }
    return true;
}
