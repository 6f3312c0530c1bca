// Reading the converter's command line.
#include "convert/convert_options.h"

#include "output/bitmap_export.h"

namespace {

const QString kUsage =
    QStringLiteral("usage: brisalto-convert IN.bsl|IN.mid|IN.hrm|IN.txt|IN.musicxml|IN.mxl "
                   "OUT.bsl|OUT.png|OUT.mid|OUT.wav|OUT.pdf|OUT.html|OUT.musicxml|OUT.mxl|OUT.txt "
                   "[--width TWIPS] [--track N] [--part N] [--dpi N] [--max-minutes N] [--model FILE.hm2]\n"
                   "       brisalto-convert IN.bsl|IN.mid|IN.hrm|IN.txt|IN.musicxml|IN.mxl OUT.bmp --lines N "
                   "[--width TWIPS] [--track N] [--part N] [--dpi N]\n"
                   "       brisalto-convert IN.bsl|IN.mid|IN.hrm|IN.txt|IN.musicxml|IN.mxl --which-harmonica "
                   "[--track N] [--part N]\n"
                   "       brisalto-convert IN.mid --list-tracks\n"
                   "       brisalto-convert IN.musicxml|IN.mxl --list-parts\n"
                   "       brisalto-convert --help | --version");

// The whole number after an option, or nothing with `error` set.
std::optional<int> OptionNumber(const QStringList& arguments, int& i, const QString& what, QString& error) {
    if (i + 1 >= arguments.size()) {
        error = arguments[i] + QStringLiteral(" needs ") + what;
        return std::nullopt;
    }
    bool ok = false;
    const int value = arguments[++i].toInt(&ok);
    if (!ok) {
        error = arguments[i - 1] + QStringLiteral(" needs ") + what;
        return std::nullopt;
    }
    return value;
}

bool IsBitmapPath(const QString& path) {
    return path.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive);
}

// The outputs drawn at a resolution: pictures and printed pages.
bool TakesDpi(const QString& path) {
    for (const char* suffix : {".png", ".bmp", ".pdf"}) {
        if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

// The bitmap output takes the widths and line counts the export window offers.
bool CheckBitmapOptions(const ConvertOptions& options, bool widthGiven, QString& error) {
    if (options.lines < 1 || options.lines > kExportMaximumLines) {
        error = QStringLiteral("OUT.bmp needs --lines N with N from 1 to %1").arg(kExportMaximumLines);
        return false;
    }
    if (widthGiven &&
        (options.widthTwips < kExportMinimumWidth || options.widthTwips > kExportMaximumWidth)) {
        error = QStringLiteral("--width of pictures must be from %1 to %2 twips")
                    .arg(kExportMinimumWidth)
                    .arg(kExportMaximumWidth);
        return false;
    }
    return true;
}

// The ranking reads a score and writes nothing: one path, and no option of the outputs.
std::optional<ConvertOptions> WhichHarmonicaOptions(ConvertOptions options, const QStringList& paths,
                                                    bool outputOptions, QString& error) {
    if (paths.size() != 1) {
        error = kUsage;
        return std::nullopt;
    }
    if (outputOptions || options.dpi != 0 || !options.modelPath.isEmpty()) {
        error =
            QStringLiteral("--which-harmonica writes no output: --width, --lines, --dpi, --max-minutes and "
                           "--model do not apply");
        return std::nullopt;
    }
    options.scorePath = paths[0];
    return options;
}

} // namespace

QString ConvertUsage() {
    return kUsage;
}

std::optional<ConvertOptions> ParseConvertOptions(const QStringList& arguments, QString& error) {
    ConvertOptions options;
    // Alone on the line, as other programs take them.
    if (arguments.size() == 1 &&
        (arguments[0] == QStringLiteral("--help") || arguments[0] == QStringLiteral("-h"))) {
        options.request = ConvertRequest::Help;
        return options;
    }
    if (arguments.size() == 1 && arguments[0] == QStringLiteral("--version")) {
        options.request = ConvertRequest::Version;
        return options;
    }
    bool minutesGiven = false;
    QStringList paths;
    bool widthGiven = false;
    bool linesGiven = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--width")) {
            const std::optional<int> width =
                OptionNumber(arguments, i, QStringLiteral("a number of twips"), error);
            if (!width) {
                return std::nullopt;
            }
            if (*width < kMinimumWidthTwips || *width > kMaximumWidthTwips) {
                error = QStringLiteral("--width must be a whole number of twips from %1 to %2")
                            .arg(kMinimumWidthTwips)
                            .arg(kMaximumWidthTwips);
                return std::nullopt;
            }
            options.widthTwips = *width;
            widthGiven = true;
        } else if (argument == QStringLiteral("--lines")) {
            const std::optional<int> lines =
                OptionNumber(arguments, i, QStringLiteral("a number of lines"), error);
            if (!lines) {
                return std::nullopt;
            }
            options.lines = *lines;
            linesGiven = true;
        } else if (argument == QStringLiteral("--track")) {
            const std::optional<int> track =
                OptionNumber(arguments, i, QStringLiteral("a track number"), error);
            if (!track) {
                return std::nullopt;
            }
            if (*track < 1) {
                error = QStringLiteral("--track must be a track number from 1 (brisalto-convert IN.mid "
                                       "--list-tracks lists them)");
                return std::nullopt;
            }
            options.track = *track;
        } else if (argument == QStringLiteral("--list-tracks")) {
            options.listTracks = true;
        } else if (argument == QStringLiteral("--part")) {
            const std::optional<int> part =
                OptionNumber(arguments, i, QStringLiteral("a part number"), error);
            if (!part) {
                return std::nullopt;
            }
            if (*part < 1) {
                error = QStringLiteral("--part must be a part number from 1 (brisalto-convert IN.musicxml "
                                       "--list-parts lists them)");
                return std::nullopt;
            }
            options.part = *part;
        } else if (argument == QStringLiteral("--list-parts")) {
            options.listParts = true;
        } else if (argument == QStringLiteral("--dpi")) {
            const std::optional<int> dpi =
                OptionNumber(arguments, i, QStringLiteral("a number of dots per inch"), error);
            if (!dpi) {
                return std::nullopt;
            }
            if (*dpi < kMinimumDpi || *dpi > kMaximumDpi) {
                error = QStringLiteral("--dpi must be from %1 to %2").arg(kMinimumDpi).arg(kMaximumDpi);
                return std::nullopt;
            }
            options.dpi = *dpi;
        } else if (argument == QStringLiteral("--which-harmonica")) {
            options.whichHarmonica = true;
        } else if (argument == QStringLiteral("--model")) {
            if (i + 1 >= arguments.size()) {
                error = QStringLiteral("--model needs a model file");
                return std::nullopt;
            }
            options.modelPath = arguments[++i];
        } else if (argument == QStringLiteral("--max-minutes")) {
            const std::optional<int> minutes =
                OptionNumber(arguments, i, QStringLiteral("a number of minutes"), error);
            if (!minutes) {
                return std::nullopt;
            }
            if (*minutes < 1 || *minutes > kLargestSoundMinutes) {
                error =
                    QStringLiteral("--max-minutes must be from 1 to %1, the longest sound a WAV file holds")
                        .arg(kLargestSoundMinutes);
                return std::nullopt;
            }
            options.maxMinutes = *minutes;
            minutesGiven = true;
        } else if (argument.startsWith(QStringLiteral("--"))) {
            error = QStringLiteral("unknown option %1").arg(argument);
            return std::nullopt;
        } else {
            paths << argument;
        }
    }
    if (options.whichHarmonica)
        return WhichHarmonicaOptions(options, paths, widthGiven || linesGiven || minutesGiven, error);
    if (options.listTracks || options.listParts) {
        if (paths.size() != 1) {
            error = kUsage;
            return std::nullopt;
        }
        options.scorePath = paths[0];
        return options;
    }
    if (paths.size() != 2) {
        error = kUsage;
        return std::nullopt;
    }
    options.scorePath = paths[0];
    options.outputPath = paths[1];
    if (IsBitmapPath(options.outputPath)) {
        if (!widthGiven) {
            options.widthTwips = kExportDefaultWidth;
        }
        if (!CheckBitmapOptions(options, widthGiven, error)) {
            return std::nullopt;
        }
    } else if (linesGiven) {
        error = QStringLiteral("--lines is only for a .bmp output");
        return std::nullopt;
    }
    if (minutesGiven && !options.outputPath.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive)) {
        error = QStringLiteral("--max-minutes is only for a .wav output");
        return std::nullopt;
    }
    if (options.dpi != 0 && !TakesDpi(options.outputPath)) {
        error = QStringLiteral("--dpi is only for a .png, .bmp or .pdf output");
        return std::nullopt;
    }
    return options;
}

double PictureUnitTwips(int dpi) {
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}
