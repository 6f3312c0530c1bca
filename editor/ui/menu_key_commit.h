// Menu entries chosen by their shortcut keys while the edit box owns the keyboard: the key then counts as
// a key pressed in the edit box, so the note is committed after the command.
#pragma once

#include "editor/editor_scope.h"

#include <QObject>

class QAction;

class MenuKeyCommit : public QObject {
    Q_OBJECT
public:
    explicit MenuKeyCommit(EditorScope& scope, QObject* parent = nullptr);

    // `entry` chosen by its key runs its command, then the key goes to the note entry.
    void Watch(QAction* entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EditorScope scope_;
};
