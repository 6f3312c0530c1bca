// Reading the converter's command line.
#include "convert/convert_options.h"

std::optional<ConvertOptions> ParseConvertOptions(const QStringList& arguments, QString& error) {
    ConvertOptions options;
    QStringList paths;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--width")) {
            if (i + 1 >= arguments.size()) {
                error = QStringLiteral("--width needs a number of twips");
                return std::nullopt;
            }
            bool ok = false;
            const int width = arguments[++i].toInt(&ok);
            if (!ok || width < kMinimumWidthTwips || width > kMaximumWidthTwips) {
                error = QStringLiteral("--width must be a whole number of twips from %1 to %2")
                            .arg(kMinimumWidthTwips)
                            .arg(kMaximumWidthTwips);
                return std::nullopt;
            }
            options.widthTwips = width;
        } else if (argument.startsWith(QStringLiteral("--"))) {
            error = QStringLiteral("unknown option %1").arg(argument);
            return std::nullopt;
        } else {
            paths << argument;
        }
    }
    if (paths.size() != 2) {
        error = QStringLiteral("usage: brisalto-convert SCORE.bsl OUT.png|OUT.mid|OUT.wav [--width TWIPS]");
        return std::nullopt;
    }
    options.scorePath = paths[0];
    options.outputPath = paths[1];
    return options;
}
