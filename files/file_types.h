// The file types of the editor on the freedesktop desktop: the shared MIME package, the desktop entries of
// the three programs, and their registration under the user's data folder.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

class ProcessRunner;
class SettingsSource;

struct RegisteredFileType {
    QString extension; // with its leading "."
    QString typeName;  // what the desktop shows as the type
    QString description;
    QString mimeType;
    QString program; // the executable's name in the program folder
    QString icon;    // the icon's name in the hicolor theme
};

// .bsl and .hrm, in registration order. A tuning file (".md") has no type of its own: it is plain rich
// text that nothing tells from another RTF document, and a "*.md" glob would take every Markdown file.
// Brisforge opens tuning files from its own dialog, its command line and the editor's menu.
const std::array<RegisteredFileType, 2>& RegisteredFileTypes();

// The shared-mime-info package of the two score types.
QString MimePackageXml();
// The programs given a desktop entry: Brisalto, Brisforge and Brisprobe.
const std::array<QString, 3>& DesktopPrograms();
// The desktop entry of `program`, started as `executablePath` (with the file, for the editor and
// Brisforge).
QString DesktopEntry(const QString& program, const QString& executablePath);
// `path` as one argument of a desktop entry's Exec line, quoted when it needs to be.
QString DesktopExecArgument(const QString& path);

inline const QString kMimePackageName = QStringLiteral("brisalto.xml");
inline const QString kIconsFolder = QStringLiteral("icons/hicolor");

struct FileTypesScope {
    SettingsSource& settings;
    ProcessRunner& processes;
    // Where the programs and the delivered icons are.
    const QString& executableFolder;
    // The user's data folder: ~/.local/share, or $XDG_DATA_HOME.
    const QString& dataHome;
    // The system's data folders ($XDG_DATA_DIRS), where an installed copy's entries are.
    const QStringList& systemDataDirs;
};

// The user's desktop, as the program wires it: the tools that refresh its databases and its data folders.
struct DesktopPlaces {
    ProcessRunner& processes;
    QString dataHome;
    QStringList systemDataDirs;
};

// Whether an installed copy has put the MIME package into one of the system's data folders.
bool SystemRegistrationExists(const QStringList& systemDataDirs);

// Writes the MIME package, the desktop entries and the icons under the data folder, unless an installed
// copy's system entries exist, refreshes the desktop's databases when their tools are installed, then
// sets setting 35 to "OK". Failures are not reported: the editor works the same without the registration.
void RegisterFileTypes(FileTypesScope& scope);

// Earlier versions registered tuning files under the user's data folder with a "*.md" glob, which made
// every Markdown file a tuning file for Qt programs. When that package is there and holds only this
// program's types, it is written again without the tuning type (or removed, where the system's entries
// stand in for it), Brisforge's entry loses the type, and the databases are refreshed. Anything else is
// left alone.
void RemoveEarlierTuningType(FileTypesScope& scope);
