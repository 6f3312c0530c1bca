// Reading and writing text tabs and MusicXML from the command line.
#include "convert/convert_exchange.h"

#include "app/application.h"
#include "app/exchange_commands.h"
#include "app/initialise.h"
#include "convert/convert_options.h"
#include "convert/score_layout.h"
#include "files/document_file.h"
#include "midi_import/text_tab/tab_store.h"
#include "output/musicxml/musicxml_export.h"
#include "output/text_tab/tab_writing.h"
#include "platform/atomic_file.h"

#include <QFileInfo>

namespace {

bool HasSuffix(const QString& path, const char* suffix) {
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

} // namespace

bool IsTextTabPath(const QString& path) {
    return HasSuffix(path, "txt");
}

bool IsMusicXmlPath(const QString& path) {
    return HasSuffix(path, "musicxml") || HasSuffix(path, "mxl");
}

bool ImportTabInput(Application& app, const QString& path, const QString& model, QString& error,
                    QStringList& warnings) {
    const DocumentRead read = ReadDocumentText(path);
    if (!read.ok) {
        error = QStringLiteral("cannot read the text tab %1: %2").arg(path, read.error);
        return false;
    }
    const QString& text = read.text;
    InitialiseState(app, false);
    if (!LoadTabModel(app, model, error)) {
        return false;
    }
    const TabImport import = ImportTabText(ReadTabText(text), app.model,
                                           TabImportSignature{app.score.KeySharps, app.score.KeyFlats,
                                                              app.score.TimeSigBeats, app.score.TimeSigUnit});
    if (!import.errors.isEmpty()) {
        error = QStringLiteral("cannot read the text tab %1:\n%2")
                    .arg(path, TabImportMessage(TabImport{{}, {}, import.errors, {}}));
        return false;
    }
    if (import.records.empty()) {
        error = QStringLiteral("no note to import in the text tab %1").arg(path);
        return false;
    }
    if (!StoreTabImport(app.score, import)) {
        error = QStringLiteral("the text tab %1 holds more than %2 notes").arg(path).arg(kTabNoteLimit);
        return false;
    }
    warnings = import.warnings;
    app.core.ScoreLoaded = true;
    return true;
}

bool WriteTabOutput(Application& app, const ConvertOptions& options, QString& error) {
    LayOutScoreAsShown(app, options.widthTwips);
    const QByteArray bytes = ScoreTabText(app.score, app.layout, app.model).toUtf8();
    const ReplaceResult result = ReplaceFile(*app.fileWriter, options.outputPath, bytes);
    if (!result.ok) {
        error = QStringLiteral("cannot write the text tab %1: %2").arg(options.outputPath, result.error);
    }
    return result.ok;
}

bool WriteMusicXmlOutput(Application& app, const ConvertOptions& options, QString& error,
                         QStringList& warnings) {
    LayOutScoreAsShown(app, options.widthTwips);
    QStringList skipped;
    const QString problem = ExportMusicXml(*app.fileWriter, options.outputPath,
                                           MusicXmlSource{app.score, app.layout, app.model}, skipped);
    if (!problem.isEmpty()) {
        error = QStringLiteral("cannot write the MusicXML file %1: %2").arg(options.outputPath, problem);
        return false;
    }
    for (const QString& event : skipped) {
        warnings << QStringLiteral("%1 cannot be written in MusicXML and was left out").arg(event);
    }
    return true;
}
