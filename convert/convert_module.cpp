// Loading an output module from beside the program, before any application object exists.
#include "convert/convert_module.h"

#include <QFileInfo>
#include <QLibrary>

namespace {

// The folder of the running program, links followed: an installed copy is run through a link in bin/.
QString ProgramFolder() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

} // namespace

QString ConvertModuleName(OutputKind kind) {
    switch (kind) {
    case OutputKind::Picture:
    case OutputKind::Pdf:
    case OutputKind::Bitmaps:
        return QStringLiteral("brisalto-convert-pictures.so");
    case OutputKind::Wav:
        return QStringLiteral("brisalto-convert-sound.so");
    case OutputKind::Score:
    case OutputKind::Midi:
    case OutputKind::WebPage:
    case OutputKind::MusicXml:
    case OutputKind::TextTab:
        break;
    }
    return QString();
}

const ConvertModule* LoadConvertModule(const QString& name, QString& error) {
    // Never unloaded: the module's code runs until the process ends.
    QLibrary library(ProgramFolder() + QLatin1Char('/') + name);
    const auto entry = reinterpret_cast<ConvertModuleEntry>(library.resolve(kConvertModuleEntry));
    if (entry == nullptr) {
        error = QStringLiteral("cannot load the module %1: %2").arg(name, library.errorString());
        return nullptr;
    }
    return entry();
}
