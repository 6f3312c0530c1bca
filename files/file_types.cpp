// The file types on the freedesktop desktop: what is written and where, and the refresh of the databases.
#include "files/file_types.h"

#include "core/settings_source.h"
#include "platform/process_runner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QString kScoreDescription = QStringLiteral("Tablature d'harmonica pour Brisalto");
const QString kTuningDescription = QStringLiteral("Modèles d'harmonica pour Brisalto");
const QString kBrisalto = QStringLiteral("Brisalto");
const QString kBrisforge = QStringLiteral("Brisforge");

// Below Markdown's own "*.md" (weight 50): a Markdown file stays Markdown.
constexpr int kTuningGlobWeight = 10;
// Below application/rtf (50): an RTF file without an extension stays RTF; among the "*.md" candidates
// the RTF content picks the tuning type.
constexpr int kTuningMagicPriority = 40;

QString XmlText(QString text) {
    return text.replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"));
}

QString MimeTypeXml(const RegisteredFileType& type) {
    const bool tuning = type.program == kBrisforge;
    QString xml = QStringLiteral("  <mime-type type=\"%1\">\n").arg(type.mimeType);
    xml += QStringLiteral("    <comment>%1</comment>\n").arg(XmlText(type.typeName));
    xml += QStringLiteral("    <sub-class-of type=\"application/rtf\"/>\n");
    xml += QStringLiteral("    <icon name=\"%1\"/>\n").arg(type.icon);
    if (tuning) {
        xml += QStringLiteral("    <glob pattern=\"*%1\" weight=\"%2\"/>\n")
                   .arg(type.extension)
                   .arg(kTuningGlobWeight);
        xml += QStringLiteral("    <magic priority=\"%1\">\n").arg(kTuningMagicPriority);
        xml += QStringLiteral("      <match type=\"string\" value=\"{\\\\rtf\" offset=\"0\"/>\n");
        xml += QStringLiteral("    </magic>\n");
    } else {
        xml += QStringLiteral("    <glob pattern=\"*%1\"/>\n").arg(type.extension);
    }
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

} // namespace

const std::array<RegisteredFileType, 3>& RegisteredFileTypes() {
    static const std::array<RegisteredFileType, 3> types{{
        {QStringLiteral(".bsl"), QStringLiteral("Fichier Brisalto 2"), kScoreDescription,
         QStringLiteral("application/x-brisalto-score"), kBrisalto, QStringLiteral("brisalto")},
        {QStringLiteral(".hrm"), QStringLiteral("Fichier Brisalto 1"), kScoreDescription,
         QStringLiteral("application/x-brisalto-v1-score"), kBrisalto, QStringLiteral("brisalto")},
        {QStringLiteral(".md"), QStringLiteral("Modèles Brisalto"), kTuningDescription,
         QStringLiteral("application/x-brisalto-tuning"), kBrisforge, QStringLiteral("brismod")},
    }};
    return types;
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
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    entry += QStringLiteral("Name=") + program + u'\n';
    entry += QStringLiteral("GenericName=") +
             (editor ? QStringLiteral("Éditeur de tablatures d'harmonica")
                     : QStringLiteral("Créateur de modèles d'accordage")) +
             u'\n';
    entry += QStringLiteral("Comment=") + (editor ? kScoreDescription : kTuningDescription) + u'\n';
    entry += QStringLiteral("Exec=") + DesktopExecArgument(executablePath) + QStringLiteral(" %f\n");
    entry +=
        QStringLiteral("Icon=") + (editor ? QStringLiteral("brisalto") : QStringLiteral("brismod")) + u'\n';
    entry += QStringLiteral("Terminal=false\nCategories=AudioVideo;Audio;Music;\n");
    entry += QStringLiteral("MimeType=") + MimeTypesOf(program) + u'\n';
    return entry;
}

void RegisterFileTypes(FileTypesScope& scope) {
    const QDir data(scope.dataHome);
    const QDir programs(scope.executableFolder);
    WriteText(data.filePath(QStringLiteral("mime/packages/") + kMimePackageName), MimePackageXml());
    for (const QString& program : {kBrisalto, kBrisforge})
        WriteText(
            data.filePath(QStringLiteral("applications/") + program.toLower() + QStringLiteral(".desktop")),
            DesktopEntry(program, programs.filePath(program)));
    CopyIcons(programs.filePath(kIconsFolder), data.filePath(kIconsFolder));
    RefreshDatabase(scope.processes, QStringLiteral("update-mime-database"),
                    data.filePath(QStringLiteral("mime")));
    RefreshDatabase(scope.processes, QStringLiteral("update-desktop-database"),
                    data.filePath(QStringLiteral("applications")));
    scope.settings.ChangeParamètre(FileTypesRegistered, QStringLiteral("OK"));
}
