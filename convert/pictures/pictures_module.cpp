// The picture outputs' module: the PNG picture, the PDF pages and the numbered bitmaps, painted with Qt Gui.
#include "convert/convert_module.h"
#include "convert/convert_options.h"
#include "convert/convert_paths.h"
#include "convert/convert_print.h"
#include "convert/score_picture.h"
#include "platform/atomic_file.h"

#include <QGuiApplication>

namespace {

std::unique_ptr<QCoreApplication> MakeGuiApplication(int& argc, char** argv) {
    // Painting text needs a platform; a converter never needs a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return std::make_unique<QGuiApplication>(argc, argv);
}

bool WritePictureOutput(Application& app, const ConvertOptions& options, QStringList& written,
                        QString& error) {
    if (OutputKindOf(options.outputPath) != OutputKind::Picture) {
        return WritePrintOutput(app, options, written, error);
    }
    QString why;
    if (!WriteScorePicture(app, options.widthTwips, DefaultFileWriter(), options.outputPath, why,
                           PictureUnitTwips(options.dpi))) {
        error = QStringLiteral("cannot write the picture %1: %2").arg(options.outputPath, why);
        return false;
    }
    return true;
}

constexpr ConvertModule kPictures{MakeGuiApplication, WritePictureOutput};

} // namespace

extern "C" __attribute__((visibility("default"))) const ConvertModule* brisalto_convert_module() {
    return &kPictures;
}
