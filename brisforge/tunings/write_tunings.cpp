// Writes the delivered tuning files with Brisforge's own writer: brisforge_write_tunings <folder>.
#include "brisforge/tuning_file.h"
#include "brisforge/tunings/standard_tunings.h"
#include "platform/atomic_file.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

using namespace brisforge;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: brisforge_write_tunings <folder>\n");
        return 2;
    }
    const QDir folder(arguments[1]);
    int failures = 0;
    for (const ReedLayout& layout : StandardReedLayouts()) {
        const QString path = folder.filePath(layout.name + ".md");
        if (!WriteTuningFile(DefaultFileWriter(), path, TuningFromReeds(layout))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
