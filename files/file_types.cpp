// The file types on the freedesktop desktop: what is written and where, and the refresh of the databases.
#include "files/file_types.h"

#include "core/settings_source.h"
#include "platform/process_runner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <optional>

namespace {

const QString kScoreDescription = QStringLiteral("Tablature d'harmonica pour Brisalto");
const QString kTuningDescription = QStringLiteral("Modèles d'harmonica pour Brisalto");
const QString kProbeDescription = QStringLiteral("Vérifie que les composants dont Brisalto a besoin sont là");
const QString kBrisalto = QStringLiteral("Brisalto");
const QString kBrisforge = QStringLiteral("Brisforge");
const QString kBrisprobe = QStringLiteral("Brisprobe");
// The type earlier versions gave tuning files.
const QString kEarlierTuningType = QStringLiteral("application/x-brisalto-tuning");
// What a MIME package of this program names its types with.
const QString kOwnTypePrefix = QStringLiteral("application/x-brisalto-");
// A package of this program is a few kilobytes: a larger file is not one.
constexpr qint64 kLargestOwnPackage = 64 * 1024;

QString XmlText(QString text) {
    return text.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
}

QString MimeTypeXml(const RegisteredFileType& type) {
    QString xml = QStringLiteral("  <mime-type type=\"%1\">\n").arg(type.mimeType);
    xml += QStringLiteral("    <comment>%1</comment>\n").arg(XmlText(type.typeName));
    xml += QStringLiteral("    <sub-class-of type=\"application/rtf\"/>\n");
    xml += QStringLiteral("    <icon name=\"%1\"/>\n").arg(type.icon);
    xml += QStringLiteral("    <glob pattern=\"*%1\"/>\n").arg(type.extension);
    xml += QStringLiteral("  </mime-type>\n");
    return xml;
}

// The characters that make a desktop entry split or interpret an unquoted argument.
bool NeedsQuoting(const QString& argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    if (argument.isEmpty())
        return true;
    for (const QChar c : argument)
        if (reserved.contains(c))
            return true;
    return false;
}

QString MimeTypesOf(const QString& program) {
    QString list;
    for (const RegisteredFileType& type : RegisteredFileTypes())
        if (type.program == program)
            list += type.mimeType + u';';
    return list;
}

bool WriteText(const QString& path, const QString& text) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = text.toUtf8();
    return file.write(bytes) == bytes.size() && file.flush() && file.commit();
}

void CopyIcons(const QString& from, const QString& to) {
    QDirIterator icons(from, QDir::Files, QDirIterator::Subdirectories);
    const QDir source(from);
    while (icons.hasNext()) {
        const QString icon = icons.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(icon));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::remove(target);
        QFile::copy(icon, target);
    }
}

// update-mime-database and update-desktop-database build the caches the desktop reads; without them the
// files written are still found by desktops that read the sources.
void RefreshDatabase(ProcessRunner& processes, const QString& tool, const QString& folder) {
    const QString program = processes.Find(tool);
    if (!program.isEmpty())
        processes.Run(program, {folder});
}

// The icons are beside the programs in a portable copy; an installation puts them under share/ only.
QString DeliveredIcons(const QString& executableFolder) {
    const QDir programs(executableFolder);
    if (QFileInfo(programs.filePath(kIconsFolder)).isDir())
        return programs.filePath(kIconsFolder);
    return QDir::cleanPath(programs.filePath(QStringLiteral("../../share/") + kIconsFolder));
}

void RefreshDatabases(const FileTypesScope& scope) {
    const QDir data(scope.dataHome);
    RefreshDatabase(scope.processes, QStringLiteral("update-mime-database"),
                    data.filePath(QStringLiteral("mime")));
    RefreshDatabase(scope.processes, QStringLiteral("update-desktop-database"),
                    data.filePath(QStringLiteral("applications")));
}

QString PackagePath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("mime/packages/") + kMimePackageName);
}

QString EntryPath(const QString& dataFolder, const QString& program) {
    return QDir(dataFolder)
        .filePath(QStringLiteral("applications/") + program.toLower() + QStringLiteral(".desktop"));
}

// The text of a small regular file, or nothing.
std::optional<QString> SmallFileText(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || info.size() > kLargestOwnPackage)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(file.readAll());
}

// Whether every type `xml` declares is one of this program's: the package is then ours to rewrite.
bool DeclaresOnlyOwnTypes(const QString& xml) {
    static const QRegularExpression declared(QStringLiteral("<mime-type\\s+type=\"([^\"]*)\""));
    bool any = false;
    for (const QRegularExpressionMatch& match : declared.globalMatch(xml)) {
        if (!match.captured(1).startsWith(kOwnTypePrefix))
            return false;
        any = true;
    }
    return any && xml.contains(QStringLiteral("<mime-info"));
}

// Brisforge's entry of an earlier version, written by this program: it named the tuning type.
bool IsEarlierForgeEntry(const QString& entry) {
    return entry.startsWith(QStringLiteral("[Desktop Entry]\n")) &&
           entry.contains(QStringLiteral("\nName=Brisforge\n")) &&
           entry.contains(QStringLiteral("\nMimeType=") + kEarlierTuningType + u';');
}

} // namespace

const std::array<RegisteredFileType, 2>& RegisteredFileTypes() {
    static const std::array<RegisteredFileType, 2> types{{
        {QStringLiteral(".bsl"), QStringLiteral("Fichier Brisalto 2"), kScoreDescription,
         QStringLiteral("application/x-brisalto-score"), kBrisalto, QStringLiteral("brisalto")},
        {QStringLiteral(".hrm"), QStringLiteral("Fichier Brisalto 1"), kScoreDescription,
         QStringLiteral("application/x-brisalto-v1-score"), kBrisalto, QStringLiteral("brisalto")},
    }};
    return types;
}

const std::array<QString, 3>& DesktopPrograms() {
    static const std::array<QString, 3> programs{kBrisalto, kBrisforge, kBrisprobe};
    return programs;
}

QString MimePackageXml() {
    QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    for (const RegisteredFileType& type : RegisteredFileTypes())
        xml += MimeTypeXml(type);
    xml += QStringLiteral("</mime-info>\n");
    return xml;
}

QString DesktopExecArgument(const QString& path) {
    QString argument;
    if (!NeedsQuoting(path)) {
        argument = path;
    } else {
        argument = u'"';
        for (const QChar c : path) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                argument += u'\\';
            argument += c;
        }
        argument += u'"';
    }
    // The entry's value is itself escaped: a backslash is written twice, a percent sign doubled.
    return argument.replace(u'\\', QStringLiteral("\\\\")).replace(u'%', QStringLiteral("%%"));
}

QString DesktopEntry(const QString& program, const QString& executablePath) {
    const bool editor = program == kBrisalto;
    const bool forge = program == kBrisforge;
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    entry += QStringLiteral("Name=") + program + u'\n';
    entry += QStringLiteral("GenericName=") +
             (editor  ? QStringLiteral("Éditeur de tablatures d'harmonica")
              : forge ? QStringLiteral("Créateur de modèles d'accordage")
                      : QStringLiteral("Testeur d'installation de Brisalto")) +
             u'\n';
    entry += QStringLiteral("Comment=") +
             (editor  ? kScoreDescription
              : forge ? kTuningDescription
                      : kProbeDescription) +
             u'\n';
    // The editor and Brisforge take one file on their command line; the tester takes none.
    entry += QStringLiteral("Exec=") + DesktopExecArgument(executablePath) +
             (editor || forge ? QStringLiteral(" %f\n") : QStringLiteral("\n"));
    entry +=
        QStringLiteral("Icon=") + (forge ? QStringLiteral("brismod") : QStringLiteral("brisalto")) + u'\n';
    entry += QStringLiteral("Terminal=false\nCategories=AudioVideo;Audio;Music;\n");
    entry += QStringLiteral("Keywords=") +
             (editor  ? QStringLiteral("harmonica;tablature;partition;musique;")
              : forge ? QStringLiteral("harmonica;accordage;modèle;")
                      : QStringLiteral("harmonica;installation;test;")) +
             u'\n';
    if (const QString types = MimeTypesOf(program); !types.isEmpty())
        entry += QStringLiteral("MimeType=") + types + u'\n';
    return entry;
}

bool SystemRegistrationExists(const QStringList& systemDataDirs) {
    for (const QString& folder : systemDataDirs)
        if (QFileInfo(PackagePath(folder)).isFile())
            return true;
    return false;
}

void RegisterFileTypes(FileTypesScope& scope) {
    // An installed copy's entries already serve every user: a copy of them here would only go stale.
    if (!SystemRegistrationExists(scope.systemDataDirs)) {
        const QDir data(scope.dataHome);
        const QDir programs(scope.executableFolder);
        WriteText(PackagePath(scope.dataHome), MimePackageXml());
        for (const QString& program : DesktopPrograms())
            WriteText(EntryPath(scope.dataHome, program), DesktopEntry(program, programs.filePath(program)));
        CopyIcons(DeliveredIcons(scope.executableFolder), data.filePath(kIconsFolder));
        RefreshDatabases(scope);
    }
    scope.settings.ChangeParamètre(FileTypesRegistered, QStringLiteral("OK"));
}

void RemoveEarlierTuningType(FileTypesScope& scope) {
    const QString package = PackagePath(scope.dataHome);
    const std::optional<QString> xml = SmallFileText(package);
    if (!xml || !xml->contains(kEarlierTuningType) || !DeclaresOnlyOwnTypes(*xml))
        return;
    const bool system = SystemRegistrationExists(scope.systemDataDirs);
    if (system)
        QFile::remove(package);
    else
        WriteText(package, MimePackageXml());
    const QString forgeEntry = EntryPath(scope.dataHome, kBrisforge);
    if (const std::optional<QString> entry = SmallFileText(forgeEntry);
        entry && IsEarlierForgeEntry(*entry)) {
        if (system)
            QFile::remove(forgeEntry);
        else
            WriteText(forgeEntry,
                      DesktopEntry(kBrisforge, QDir(scope.executableFolder).filePath(kBrisforge)));
    }
    RefreshDatabases(scope);
}
