// Writes the files an installation gives the desktop: write_desktop_files <folder> writes
// <folder>/brisalto.xml (the MIME package) and the desktop entries brisalto.desktop, brisforge.desktop and
// brisprobe.desktop, which start the launchers on the PATH.
#include "files/file_types.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <cstdio>

namespace {

bool Write(const QString& path, const QString& text) {
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_desktop_files <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    bool ok = Write(folder.filePath(kMimePackageName), MimePackageXml());
    for (const QString& program : DesktopPrograms())
        ok = ok && Write(folder.filePath(program.toLower() + QStringLiteral(".desktop")),
                         DesktopEntry(program, program.toLower()));
    if (!ok) {
        std::fprintf(stderr, "cannot write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
