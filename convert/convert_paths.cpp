// The converter's checks of its input and output paths.
#include "convert/convert_paths.h"

#include "convert/convert_input.h"
#include "files/document_file.h"
#include "midi_import/midi_file_read.h"

#include <QFileInfo>

namespace {

// Whether the two paths name the same file: the same path once cleaned, or, when both exist, the same file
// through links.
bool SameFile(const QString& a, const QString& b) {
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.absoluteFilePath() == second.absoluteFilePath()) {
        return true;
    }
    return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

} // namespace

std::optional<OutputKind> OutputKindOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("bsl")) {
        return OutputKind::Score;
    }
    if (suffix == QLatin1String("png")) {
        return OutputKind::Picture;
    }
    if (suffix == QLatin1String("mid")) {
        return OutputKind::Midi;
    }
    if (suffix == QLatin1String("wav")) {
        return OutputKind::Wav;
    }
    if (suffix == QLatin1String("pdf")) {
        return OutputKind::Pdf;
    }
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm")) {
        return OutputKind::WebPage;
    }
    if (suffix == QLatin1String("bmp")) {
        return OutputKind::Bitmaps;
    }
    return std::nullopt;
}

QString ConvertPathsProblem(const ConvertOptions& options) {
    const QString& score = options.scorePath;
    const QString& output = options.outputPath;
    const QFileInfo input(score);
    if (!input.exists()) {
        return QStringLiteral("cannot read the score %1: no such file").arg(score);
    }
    // A MIDI file is refused in the words of the editor's import dialog.
    if (IsMidiInput(score)) {
        if (const QString problem = MidiFileProblem(score); !problem.isEmpty()) {
            return problem;
        }
    } else if (const QString problem = DocumentFileProblem(score); !problem.isEmpty()) {
        return QStringLiteral("cannot read the score %1: %2").arg(score, problem);
    }
    if (!input.isReadable()) {
        return QStringLiteral("cannot read the score %1: permission denied").arg(score);
    }
    if (!OutputKindOf(output)) {
        return QStringLiteral("cannot write %1: the output must end in .bsl, .png, .mid, .wav, .pdf, .html, "
                              ".htm or .bmp")
            .arg(output);
    }
    if (SameFile(score, output)) {
        return QStringLiteral("the output %1 is the score itself").arg(output);
    }
    const QFileInfo target(output);
    if (target.exists() && !target.isFile()) {
        return QStringLiteral("cannot write %1: it is not a regular file").arg(output);
    }
    return QString();
}
