// mime_type_driver FILE...: prints the MIME type Qt's QMimeDatabase gives each file, one a line, as a Qt 6
// program of the desktop would see it with the environment it is started with.
#include <QCoreApplication>
#include <QMimeDatabase>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QMimeDatabase database;
    for (const QString& file : QCoreApplication::arguments().mid(1))
        std::printf("%s\n", database.mimeTypeForFile(file).name().toUtf8().constData());
    return 0;
}
