// ShowWaitMessage: the message a long operation shows in the middle of the main window.
#pragma once

#include <QString>

struct EditorScope;

// The operation holds the window (ImportBusy); the label shows `text` followed by three blanks, and the
// redraws requested meanwhile animate that text from its first step.
void ShowWaitMessage(EditorScope& scope, const QString& text);
// The operation lets the window go (ImportBusy cleared) and the message leaves it.
void EndWaitMessage(EditorScope& scope);
