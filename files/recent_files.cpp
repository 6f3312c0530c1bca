// The recent score files: the list kept in settings 24..27 and its entries in the File menu.
#include "files/recent_files.h"

#include "core/settings_source.h"

#include <array>

namespace {

using RecentList = std::array<QString, kRecentFileCount>;

RecentList ReadRecentFiles(SettingsSource& settings) {
    RecentList paths;
    for (int slot = 1; slot <= kRecentFileCount; ++slot)
        paths[slot - 1] = RecentFile(settings, slot);
    return paths;
}

} // namespace

QString RecentFile(SettingsSource& settings, int slot) {
    const LooseValue value = settings.ExtractParamètre(RecentFile1 + slot - 1);
    // NOTE: a failed read gives the number 0, which is no file to offer.
    return value.IsText() ? value.ToText() : QString();
}

QString ShortRecentPath(const QString& path) {
    if (path.size() <= kRecentCaptionLength)
        return path;
    const qsizetype lastSlash = path.lastIndexOf(QLatin1Char('/'));
    if (lastSlash < 0)
        return path;
    return QStringLiteral("...") + path.mid(lastSlash);
}

QString RecentCaption(int slot, const QString& path) {
    const QString prefix = slot == 1 ? QStringLiteral("&1 ") : QString::number(slot) + QStringLiteral(". ");
    // An "&" of the path is shown as itself, not taken as the entry's access key.
    QString shown = ShortRecentPath(path);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return prefix + shown;
}

void AddRecentFile(RecentFilesScope& scope, const QString& path) {
    RecentList paths = ReadRecentFiles(scope.settings);
    for (const QString& listed : paths)
        if (listed == path)
            return;
    for (int i = kRecentFileCount - 1; i > 0; --i)
        paths[i] = paths[i - 1];
    paths[0] = path;
    for (int slot = 1; slot <= kRecentFileCount; ++slot)
        scope.settings.ChangeParamètre(RecentFile1 + slot - 1, paths[slot - 1]);
    RefreshRecentMenu(scope);
}

void RefreshRecentMenu(RecentFilesScope& scope) {
    const RecentList paths = ReadRecentFiles(scope.settings);
    for (int slot = 1; slot <= kRecentFileCount; ++slot) {
        const QString& path = paths[slot - 1];
        scope.menu.ShowRecentEntry(slot, path.isEmpty() ? QString() : RecentCaption(slot, path),
                                   !path.isEmpty());
    }
}
