// brisalto-convert: reads a score file, a MIDI file (one track imported) or a version-1 score, and writes
// it as a score file, as one PNG picture (heading included), as its MIDI file, its sound as WAV, its printed
// pages as PDF, its web page or its numbered bitmap pictures, without a display.
#include "app/assembly.h"
#include "app/files_scope_of.h"
#include "convert/console_services.h"
#include "convert/convert_input.h"
#include "convert/convert_module.h"
#include "convert/convert_options.h"
#include "convert/convert_paths.h"
#include "convert/convert_sound.h"
#include "convert/convert_web_page.h"
#include "convert/score_input.h"
#include "files/score_file.h"
#include "files/settings_file.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>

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

// Writes an output of the program itself (the score, its MIDI file, its web page), as a module's write does.
bool WriteOwnOutput(Application& app, const ConvertOptions& options, ConsolePrompts& prompts,
                    QStringList& written, QString& error) {
    switch (*OutputKindOf(options.outputPath)) {
    case OutputKind::Score:
        prompts.messages.clear();
        // A save that succeeds clears the flag; one that fails leaves it and reports why.
        app.core.Dirty = true;
        SaveScore(FilesScopeOf(app), options.outputPath, false);
        if (app.core.Dirty || !prompts.messages.isEmpty()) {
            error = prompts.messages.isEmpty()
                        ? QStringLiteral("cannot write the score %1").arg(options.outputPath)
                        : prompts.messages.last();
            return false;
        }
        return true;
    case OutputKind::Midi:
        return WriteScoreMidi(app, options.outputPath, options.widthTwips, error);
    case OutputKind::WebPage:
        if (!WriteWebPage(app, options, error)) {
            return false;
        }
        written << options.outputPath;
        return true;
    default:
        error = QStringLiteral("cannot write %1 without its module").arg(options.outputPath);
        return false;
    }
}

// Whether the output is one whose failure adds the last message the procedures showed.
bool IsPrintOutput(OutputKind kind) {
    return kind == OutputKind::Pdf || kind == OutputKind::WebPage || kind == OutputKind::Bitmaps;
}

} // namespace

int main(int argc, char** argv) {
    QString error;
    const std::optional<ConvertOptions> options = ParseConvertOptions(ArgumentsOf(argc, argv), error);
    if (!options) {
        return Fail(error);
    }
    // Refused before anything is read or written: the previous output stays as it was.
    if (const QString problem = ConvertPathsProblem(*options); !problem.isEmpty()) {
        return Fail(problem);
    }
    // Imported inputs are checked by their own readers.
    if (const QString problem =
            IsImportInput(options->scorePath) ? QString() : ScoreInputProblem(options->scorePath);
        !problem.isEmpty()) {
        return Fail(problem);
    }
    // The module before the application object: the pictures need a QGuiApplication.
    const OutputKind kind = *OutputKindOf(options->outputPath);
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
    // Nothing writes the settings while a conversion runs: they are read once.
    const SettingsHold heldSettings(*assembled.settingsFile);

    QString inputError;
    const bool loaded = LoadConvertInput(app, options->scorePath, options->track, inputError);
    if (settingsMissing) {
        return Fail(QStringLiteral("cannot read the settings file %1/Param.rtf").arg(folder));
    }
    if (!loaded) {
        return Fail(prompts.messages.isEmpty() ? inputError : prompts.messages.last());
    }
    QStringList written;
    QString outputError;
    const bool ok = module != nullptr ? module->write(app, *options, written, outputError)
                                      : WriteOwnOutput(app, *options, prompts, written, outputError);
    if (!ok) {
        return Fail(IsPrintOutput(kind) && !prompts.messages.isEmpty()
                        ? outputError + QStringLiteral(": ") + prompts.messages.last()
                        : outputError);
    }
    Warn(prompts.messages);
    // The printed outputs list their files.
    for (const QString& file : written) {
        std::printf("%s\n", file.toLocal8Bit().constData());
    }
    return 0;
}
