// The program folder of a portable or an installed copy.
#include "platform/program_folder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kSettingsName = QStringLiteral("Param.rtf");
const QStringList kDeliveredFolders{QStringLiteral("Modèles"), QStringLiteral("Pictures"),
                                    QStringLiteral("Aide")};

bool IsPortableCopy(const QString& folder) {
    const QDir dir(folder);
    return dir.exists(kSettingsName) && !dir.exists(kInstalledMarker) && QFileInfo(folder).isWritable() &&
           QFileInfo(dir.filePath(kSettingsName)).isWritable();
}

bool CopyIfMissing(const QString& source, const QString& target) {
    if (QFileInfo::exists(target))
        return true;
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    if (!QFile::copy(source, target))
        return false;
    // The installed files are read-only; the user's copies are theirs to change.
    return QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
}

} // namespace

bool FillUserFolder(const QString& from, const QString& to) {
    const QDir source(from);
    const QDir target(to);
    bool ok = QDir().mkpath(to);
    if (source.exists(kSettingsName))
        ok = CopyIfMissing(source.filePath(kSettingsName), target.filePath(kSettingsName)) && ok;
    for (const QString& folder : kDeliveredFolders) {
        QDirIterator files(source.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            ok = CopyIfMissing(file, target.filePath(source.relativeFilePath(file))) && ok;
        }
    }
    return ok;
}

QString ResolveProgramFolder(const ProgramFolderPlaces& places) {
    if (IsPortableCopy(places.executableFolder))
        return places.executableFolder;
    // NOTE: a failed copy is left to show itself: a missing Param.rtf stops the editor with its message.
    FillUserFolder(places.executableFolder, places.userFolder);
    return places.userFolder;
}

QString UserProgramFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/brisalto");
}
