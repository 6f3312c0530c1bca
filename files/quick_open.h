// What the quick-open pane lists: the drives (the file systems the user can reach), the folder tree down
// to the chosen folder with its subfolders, and the score files of that folder.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// "/" and the home folder first, then the other roots in order; each once.
QStringList DriveList(const QString& home, const QStringList& mountedRoots);
// The drives of this machine: the mounted file systems whose root folder can be read.
QStringList ReachableDrives();
// The drive holding `folder`: the longest drive that is `folder` or one of its parents; empty for none.
QString DriveOf(const QString& folder, const QStringList& drives);

// One line of the folder list.
struct FolderEntry {
    QString path;
    QString caption;   // the folder's own name, "/" for the root
    int depth = 0;     // 0 for the root
    bool open = false; // the folder itself or one of its parents
    bool operator==(const FolderEntry&) const = default;
};
// The root, each folder down to `folder` (open), then the subfolders of `folder` in name order. Hidden
// folders (a name starting with ".") are left out, as the desktop's own file lists do.
QList<FolderEntry> FolderEntries(const QString& folder);

// The "*.bsl" files of `folder` (any case of the extension, as on the desktop the program came from), in
// name order.
QStringList ScoreFilesIn(const QString& folder);
// The path of `name` inside `folder`, with one "/" between them, also at the root.
QString PathInFolder(const QString& folder, const QString& name);
// `folder` cleaned when it is a folder that can be read; `fallback` otherwise.
QString ReadableFolderOr(const QString& folder, const QString& fallback);
