// brisalto-convert: reads a score file, a MIDI file (one track imported) or a version-1 score, and writes
// it as a score file, as one PNG picture (heading included), as its MIDI file, its sound as WAV, its printed
// pages as PDF, its web page or its numbered bitmap pictures, without a display.
#include "app/application.h"
#include "app/files_scope_of.h"
#include "app/hooks.h"
#include "convert/console_services.h"
#include "convert/convert_input.h"
#include "convert/convert_options.h"
#include "convert/convert_paths.h"
#include "convert/convert_print.h"
#include "convert/convert_sound.h"
#include "convert/score_input.h"
#include "convert/score_picture.h"
#include "files/score_file.h"
#include "files/settings_file.h"
#include "platform/atomic_file.h"

#include <QGuiApplication>
#include <cstdio>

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

} // namespace

int main(int argc, char** argv) {
    // A converter never needs a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    QString error;
    const std::optional<ConvertOptions> options = ParseConvertOptions(arguments, error);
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

    ConsolePrompts prompts;
    NoFileDialogs fileDialogs;
    const QString folder = QCoreApplication::applicationDirPath();
    Application app(folder, prompts, fileDialogs);
    bool settingsMissing = false;
    SettingsFile settings(folder + QStringLiteral("/Param.rtf"), app.errors, [&] { settingsMissing = true; });
    app.settings = &settings;
    ConnectConverterHooks(app);
    // No window: the score drawn is never selected in, the cursor stays where the reset left it.
    app.editCursor = nullptr;

    QString inputError;
    const bool loaded = LoadConvertInput(app, options->scorePath, options->track, inputError);
    if (settingsMissing) {
        return Fail(QStringLiteral("cannot read the settings file %1/Param.rtf").arg(folder));
    }
    if (!loaded) {
        return Fail(prompts.messages.isEmpty() ? inputError : prompts.messages.last());
    }
    if (IsScoreOutput(options->outputPath)) {
        prompts.messages.clear();
        // A save that succeeds clears the flag; one that fails leaves it and reports why.
        app.core.Dirty = true;
        SaveScore(FilesScopeOf(app), options->outputPath, false);
        if (app.core.Dirty || !prompts.messages.isEmpty()) {
            return Fail(prompts.messages.isEmpty()
                            ? QStringLiteral("cannot write the score %1").arg(options->outputPath)
                            : prompts.messages.last());
        }
        return 0;
    }
    if (IsSoundOutput(options->outputPath)) {
        QString soundError;
        if (!WriteSoundOutput(app, options->outputPath, options->widthTwips, soundError)) {
            return Fail(soundError);
        }
        Warn(prompts.messages);
        return 0;
    }
    if (IsPrintOutput(options->outputPath)) {
        QStringList written;
        QString printError;
        const bool ok = WritePrintOutput(app, *options, written, printError);
        if (!ok) {
            return Fail(prompts.messages.isEmpty()
                            ? printError
                            : printError + QStringLiteral(": ") + prompts.messages.last());
        }
        Warn(prompts.messages);
        for (const QString& file : written) {
            std::printf("%s\n", file.toLocal8Bit().constData());
        }
        return 0;
    }
    QString pictureError;
    if (!WriteScorePicture(app, options->widthTwips, DefaultFileWriter(), options->outputPath, pictureError,
                           PictureUnitTwips(options->dpi))) {
        return Fail(QStringLiteral("cannot write the picture %1: %2").arg(options->outputPath, pictureError));
    }
    Warn(prompts.messages);
    return 0;
}
