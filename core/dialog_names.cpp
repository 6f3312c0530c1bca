// Where the file dialogs start and the names they give back.
#include "core/dialog_names.h"

#include "core/app_state.h"
#include "core/settings_source.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The folder holding `path`, when it still exists.
QString ExistingFolderOf(const QString& path) {
    if (path.isEmpty()) {
        return QString();
    }
    const QFileInfo folder(QFileInfo(path).absolutePath());
    return folder.isDir() ? folder.absoluteFilePath() : QString();
}

} // namespace

QString DialogFolder(const CoreState& core, SettingsSource& settings) {
    QString folder = ExistingFolderOf(core.CurrentFile);
    if (folder.isEmpty()) {
        const LooseValue recent = settings.ExtractParamètre(RecentFile1);
        folder = recent.IsText() ? ExistingFolderOf(recent.ToText()) : QString();
    }
    return folder.isEmpty() ? QDir::homePath() : folder;
}

QString WithDefaultExtension(const QString& path, const QString& extension) {
    if (path.isEmpty() || QFileInfo(path).fileName().contains(QLatin1Char('.'))) {
        return path;
    }
    return path + extension;
}

QString WithExtension(const QString& path, const QString& extension) {
    if (path.isEmpty() || path.endsWith(extension, Qt::CaseInsensitive)) {
        return path;
    }
    return path + extension;
}
