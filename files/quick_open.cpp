// The lists of the quick-open pane, read from the file system.
#include "files/quick_open.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// A folder the user can list and enter.
bool CanBrowse(const QString& path) {
    const QFileInfo info(path);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

bool IsInside(const QString& folder, const QString& drive) {
    if (folder == drive)
        return true;
    const QString withSlash = drive.endsWith(QLatin1Char('/')) ? drive : drive + QLatin1Char('/');
    return folder.startsWith(withSlash);
}

} // namespace

QStringList DriveList(const QString& home, const QStringList& mountedRoots) {
    QStringList drives{QStringLiteral("/")};
    if (!home.isEmpty() && home != QStringLiteral("/"))
        drives << home;
    for (const QString& root : mountedRoots)
        if (!root.isEmpty() && !drives.contains(root))
            drives << root;
    return drives;
}

QStringList ReachableDrives() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && CanBrowse(volume.rootPath()))
            roots << volume.rootPath();
    roots.sort();
    return DriveList(QDir::homePath(), roots);
}

QString DriveOf(const QString& folder, const QStringList& drives) {
    QString best;
    for (const QString& drive : drives)
        if (IsInside(folder, drive) && drive.size() > best.size())
            best = drive;
    return best;
}

QList<FolderEntry> FolderEntries(const QString& folder) {
    QList<FolderEntry> entries;
    const QString clean = QDir::cleanPath(folder);
    entries << FolderEntry{QStringLiteral("/"), QStringLiteral("/"), 0, true};
    QString path;
    int depth = 0;
    for (const QString& part : clean.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        entries << FolderEntry{path, part, ++depth, true};
    }
    const QDir dir(clean);
    const QStringList subfolders =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : subfolders)
        entries << FolderEntry{PathInFolder(clean, name), name, depth + 1, false};
    return entries;
}

QStringList ScoreFilesIn(const QString& folder) {
    const QDir dir(folder);
    return dir.entryList({QStringLiteral("*.bsl")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString PathInFolder(const QString& folder, const QString& name) {
    if (folder.endsWith(QLatin1Char('/')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString ReadableFolderOr(const QString& folder, const QString& fallback) {
    if (!folder.isEmpty() && CanBrowse(folder))
        return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    return fallback;
}
