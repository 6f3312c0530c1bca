// The converter's checks of its input and output paths.
#include "convert/convert_paths.h"

#include "convert/convert_input.h"
#include "files/document_file.h"
#include "midi_import/midi_file_read.h"

#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <utility>

namespace {

// The file a path names, links followed: its device and inode, or nothing when it does not exist.
std::optional<std::pair<dev_t, ino_t>> FileIdentity(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return std::nullopt;
    }
    return std::make_pair(info.st_dev, info.st_ino);
}

// What the input is called in messages: a MIDI file or a version-1 score is no score yet.
QString InputName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("mid") || suffix == QLatin1String("midi")) {
        return QStringLiteral("the MIDI file");
    }
    if (suffix == QLatin1String("hrm")) {
        return QStringLiteral("the version-1 score");
    }
    return QStringLiteral("the score");
}

// The editor's own save refuses these names: they would replace its automatic backup.
const QString kBackupName = QStringLiteral("backup.bsl");

} // namespace

QString SameFileProblem(const QString& input, const QString& output) {
    const bool samePath = QFileInfo(input).absoluteFilePath() == QFileInfo(output).absoluteFilePath();
    const auto in = FileIdentity(input);
    if (samePath || (in && in == FileIdentity(output))) {
        return QStringLiteral("the output %1 is the input %2 itself (the same file)").arg(output, input);
    }
    return QString();
}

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
    if (suffix == QLatin1String("musicxml") || suffix == QLatin1String("mxl")) {
        return OutputKind::MusicXml;
    }
    if (suffix == QLatin1String("txt")) {
        return OutputKind::TextTab;
    }
    return std::nullopt;
}

QString ConvertPathsProblem(const ConvertOptions& options) {
    const QString& score = options.scorePath;
    const QString& output = options.outputPath;
    const QFileInfo input(score);
    const QString name = InputName(score);
    if (!input.exists()) {
        return QStringLiteral("cannot read %1 %2: no such file").arg(name, score);
    }
    // A MIDI file is refused in the words of the editor's import dialog.
    if (IsMidiInput(score)) {
        if (const QString problem = MidiFileProblem(score); !problem.isEmpty()) {
            return problem;
        }
    } else if (const QString problem = DocumentFileProblem(score); !problem.isEmpty()) {
        return QStringLiteral("cannot read %1 %2: %3").arg(name, score, problem);
    }
    if (!input.isReadable()) {
        return QStringLiteral("cannot read %1 %2: permission denied").arg(name, score);
    }
    if (!OutputKindOf(output)) {
        return QStringLiteral("cannot write %1: the output must end in .bsl, .png, .mid, .wav, .pdf, .html, "
                              ".htm, .bmp, .musicxml, .mxl or .txt")
            .arg(output);
    }
    if (const QString problem = SameFileProblem(score, output); !problem.isEmpty()) {
        return problem;
    }
    if (*OutputKindOf(output) == OutputKind::Score && output.endsWith(kBackupName)) {
        return QStringLiteral(
                   "cannot write %1: a score whose name ends in %2 would be taken for the editor's "
                   "automatic backup; choose another name")
            .arg(output, kBackupName);
    }
    const QFileInfo target(output);
    if (target.exists() && !target.isFile()) {
        return QStringLiteral("cannot write %1: it is not a regular file").arg(output);
    }
    return QString();
}
