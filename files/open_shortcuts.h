// Opening a score without the open dialog: a recent entry of the File menu or a file of the quick-open
// pane. Both keep the score being replaced in the backup and ask about unsaved changes first.
#pragma once

#include <QString>

struct FilesScope;

// Recent entry `slot` (1..4): the backup, the question, then the file of setting 23 + slot.
void OpenRecentFile(FilesScope& scope, int slot);
// A file of the quick-open list: `name` inside `folder`.
void OpenListedFile(FilesScope& scope, const QString& folder, const QString& name);
