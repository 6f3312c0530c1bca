// brisalto-convert: reads a score file, a MIDI file (one track imported), a version-1 score or a text tab,
// and writes it as a score file, as one PNG picture (heading included), as its MIDI file, its sound as WAV,
// its printed pages as PDF, its web page, its numbered bitmap pictures, MusicXML or a text tab, without a
// display.
#include "app/assembly.h"
#include "app/exchange_commands.h"
#include "app/files_scope_of.h"
#include "convert/console_services.h"
#include "convert/convert_exchange.h"
#include "convert/convert_input.h"
#include "convert/convert_module.h"
#include "convert/convert_musicxml_input.h"
#include "convert/convert_options.h"
#include "convert/convert_paths.h"
#include "convert/convert_settings.h"
#include "convert/convert_sound.h"
#include "convert/convert_web_page.h"
#include "convert/convert_which_harmonica.h"
#include "convert/raw_output_name.h"
#include "convert/score_input.h"
#include "convert/score_layout.h"
#include "core/app_state.h"
#include "files/score_file.h"
#include "files/settings_file.h"
#include "midi_import/musicxml/musicxml_import.h"
#include "output/bitmap_export.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/resource.h>

namespace {

int Fail(const QString& message) {
    std::fprintf(stderr, "brisalto-convert: %s\n", message.toLocal8Bit().constData());
    return 1;
}

void Warn(const QStringList& messages) {
    for (const QString& message : messages) {
        std::fprintf(stderr, "brisalto-convert: warning: %s\n", message.toLocal8Bit().constData());
    }
}

// The arguments after the program's name, as QCoreApplication gives them.
QStringList ArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// `what` followed by the cause the journal's last report gives, when there is one.
QString WithCause(const QString& what, const Application& app) {
    const QString cause = LastJournalCause(app.errors.Journal());
    return cause.isEmpty() ? what : what + QStringLiteral(": ") + cause;
}

// Writes an output of the program itself (the score, its MIDI file, its web page), as a module's write does.
bool WriteOwnOutput(Application& app, const ConvertOptions& options, ConsolePrompts& prompts,
                    QStringList& written, QString& error, QStringList& warnings) {
    switch (*OutputKindOf(options.outputPath)) {
    case OutputKind::Score: {
        // The messages of the input (notes left out) stay to be told.
        const qsizetype before = prompts.messages.size();
        // A save that succeeds clears the flag; one that fails leaves it and reports why.
        app.core.Dirty = true;
        SaveScore(FilesScopeOf(app), options.outputPath, false);
        if (app.core.Dirty || prompts.messages.size() != before) {
            error = WithCause(QStringLiteral("cannot write the score %1").arg(options.outputPath), app);
            return false;
        }
        return true;
    }
    case OutputKind::Midi:
        return WriteScoreMidi(app, options.outputPath, options.widthTwips, error);
    case OutputKind::WebPage:
        if (!WriteWebPage(app, options, error)) {
            return false;
        }
        written << options.outputPath;
        return true;
    case OutputKind::MusicXml:
        return WriteMusicXmlOutput(app, options, error, warnings);
    case OutputKind::TextTab:
        return WriteTabOutput(app, options, error);
    default:
        error = QStringLiteral("cannot write %1 without its module").arg(options.outputPath);
        return false;
    }
}

// The model of the text tab's pitches and of the tablature's bends: a text tab input needs it, the outputs
// that write tablature use it when it can be read (one named by --model must be). It is read after the
// score: a new score empties the model.
bool LoadModelFor(Application& app, const ConvertOptions& options, OutputKind kind, QString& error) {
    if (IsTextTabPath(options.scorePath) || (kind != OutputKind::MusicXml && kind != OutputKind::TextTab)) {
        return true;
    }
    return LoadTabModel(app, options.modelPath, error) || options.modelPath.isEmpty();
}

// The outputs drawn or written line by line for a width: their notes are lost where a bar does not fit.
bool LaysOutForTheWidth(OutputKind kind) {
    return kind == OutputKind::Picture || kind == OutputKind::WebPage || kind == OutputKind::Bitmaps ||
           kind == OutputKind::MusicXml || kind == OutputKind::TextTab;
}

// Why the score cannot be laid out for the output's width: a bar wider than a line, or the empty text.
QString WidthProblem(Application& app, const ConvertOptions& options, OutputKind kind) {
    if (ScoreFitsWidth(app, options.widthTwips)) {
        return QString();
    }
    // The pictures of the bitmap output are never wider than the export window offers.
    const int widest = kind == OutputKind::Bitmaps ? kExportMaximumWidth : kMaximumWidthTwips;
    const int needed =
        widest > options.widthTwips ? NarrowestFittingWidth(app, options.widthTwips + 1, widest) : 0;
    const QString width =
        QStringLiteral("a width of %1 twips is narrower than the score's widest bar").arg(options.widthTwips);
    return needed == 0 ? width + QStringLiteral(", and no width up to %1 twips holds it").arg(widest)
                       : width + QStringLiteral(": it needs --width %1 at least").arg(needed);
}

// A bitmap set keeps the temporary file of each of its pictures open until all are written.
void RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

// The bytes of the second path of the command line (every option takes a value).
QByteArray OutputArgument(int argc, char** argv) {
    int paths = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--", 2) == 0) {
            ++i;
        } else if (++paths == 2) {
            return QByteArray(argv[i]);
        }
    }
    return QByteArray();
}

} // namespace

int main(int argc, char** argv) {
    QString error;
    std::optional<ConvertOptions> options = ParseConvertOptions(ArgumentsOf(argc, argv), error);
    if (!options) {
        return Fail(error);
    }
    if (options->request == ConvertRequest::Help) {
        std::printf("%s\n", ConvertUsage().toLocal8Bit().constData());
        return 0;
    }
    if (options->request == ConvertRequest::Version) {
        std::printf("brisalto-convert %s\n", kVersionText.toLocal8Bit().constData());
        return 0;
    }
    if (options->listTracks || options->listParts) {
        QStringList lines;
        if (options->listParts ? !ListMusicXmlParts(options->scorePath, lines, error)
                               : !ListMidiTracks(options->scorePath, lines, error)) {
            return Fail(error);
        }
        for (const QString& line : lines) {
            std::printf("%s\n", line.toLocal8Bit().constData());
        }
        return 0;
    }
    const RawOutputName rawOutput(OutputArgument(argc, argv));
    RaiseOpenFileLimit();
    if (rawOutput.Needed()) {
        if (const QString problem = rawOutput.Problem(options->scorePath); !problem.isEmpty()) {
            return Fail(problem);
        }
        options->outputPath = rawOutput.StandIn();
    }
    // Refused before anything is read or written: the previous output stays as it was.
    const bool ranking = options->whichHarmonica;
    if (const QString problem = ranking ? QString() : ConvertPathsProblem(*options); !problem.isEmpty()) {
        return Fail(problem);
    }
    // Imported inputs are checked by their own readers.
    if (const QString problem = IsImportInput(options->scorePath) || IsTextTabPath(options->scorePath) ||
                                        IsMusicXmlInputPath(options->scorePath)
                                    ? QString()
                                    : ScoreInputProblem(options->scorePath);
        !problem.isEmpty()) {
        return Fail(problem);
    }
    // The module before the application object: the pictures need a QGuiApplication.
    const OutputKind kind = ranking ? OutputKind::Score : *OutputKindOf(options->outputPath);
    const ConvertModule* module = nullptr;
    if (const QString name = ConvertModuleName(kind); !name.isEmpty()) {
        module = LoadConvertModule(name, error);
        if (module == nullptr) {
            return Fail(error);
        }
    }
    const std::unique_ptr<QCoreApplication> application =
        module != nullptr && module->makeApplication != nullptr
            ? module->makeApplication(argc, argv)
            : std::make_unique<QCoreApplication>(argc, argv);

    ConsolePrompts prompts;
    NoFileDialogs fileDialogs;
    const QString folder = QCoreApplication::applicationDirPath();
    bool settingsMissing = false;
    AssemblyParts parts{folder, prompts, fileDialogs};
    parts.converter = true;
    AssembledApplication assembled(parts, [&] { settingsMissing = true; });
    Application& app = assembled.app;
    SettingsFile& settings = *assembled.settingsFile;
    // Nothing writes the settings while a conversion runs: they are read once.
    const SettingsHold heldSettings(settings);

    // Checked before anything is drawn: damaged settings would give blank pictures.
    const QString settingsProblem = SettingsProblem(settings, prompts, settings.path());
    if (settingsMissing) {
        return Fail(QStringLiteral("cannot read the settings file %1").arg(settings.path()));
    }
    if (!settingsProblem.isEmpty()) {
        return Fail(settingsProblem);
    }
    QString inputError;
    QStringList warnings;
    const bool loaded =
        IsTextTabPath(options->scorePath)
            ? ImportTabInput(app, options->scorePath, options->modelPath, inputError, warnings)
        : IsMusicXmlInputPath(options->scorePath)
            ? ImportMusicXmlInput(app, options->scorePath, options->part, options->modelPath, inputError,
                                  warnings)
            : LoadConvertInput(app, options->scorePath, options->track, inputError) &&
                  LoadModelFor(app, *options, kind, inputError);
    if (!loaded) {
        return Fail(prompts.messages.isEmpty() ? inputError : WithCause(inputError, app));
    }
    if (LaysOutForTheWidth(kind)) {
        if (const QString problem = WidthProblem(app, *options, kind); !problem.isEmpty()) {
            return Fail(problem);
        }
    }
    if (ranking) {
        PrintHarmonicaRanking(app, *options);
        return 0;
    }
    QStringList written;
    QString outputError;
    const bool ok = module != nullptr
                        ? module->write(app, *options, written, outputError)
                        : WriteOwnOutput(app, *options, prompts, written, outputError, warnings);
    if (!ok) {
        return Fail(outputError);
    }
    if (rawOutput.Needed() &&
        !rawOutput.Finish(written.isEmpty() ? QStringList{options->outputPath} : written, outputError)) {
        return Fail(outputError);
    }
    Warn(warnings + prompts.messages);
    // The printed outputs list their files, by the names given.
    for (const QString& file : written) {
        const QByteArray name = rawOutput.Needed() ? rawOutput.GivenName(file) : file.toLocal8Bit();
        std::printf("%s\n", name.constData());
    }
    return 0;
}
