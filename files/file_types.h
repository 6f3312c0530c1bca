// The file types of the editor and of Brisforge on the freedesktop desktop: the shared MIME package, the
// two desktop entries that open them, and their registration under the user's data folder.
#pragma once

#include <QString>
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

// .bsl, .hrm and .md, in registration order.
const std::array<RegisteredFileType, 3>& RegisteredFileTypes();

// The shared-mime-info package of the three types. A tuning file is recognised by its RTF content behind
// a low-weight "*.md" glob, so that Markdown files keep their own type.
QString MimePackageXml();
// The desktop entry of `program` (Brisalto or Brisforge), started as `executablePath` with the file.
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
};

// The user's desktop, as the program wires it: the tools that refresh its databases and its data folder.
struct DesktopPlaces {
    ProcessRunner& processes;
    QString dataHome;
};

// Writes the MIME package, the desktop entries and the icons under the data folder, refreshes the
// desktop's databases when their tools are installed, then sets setting 35 to "OK". Failures are not
// reported: the editor works the same without the registration.
void RegisterFileTypes(FileTypesScope& scope);
