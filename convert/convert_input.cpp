// Reading each kind of input into the score of the converter.
#include "convert/convert_input.h"

#include "app/application.h"
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "editor/imported_note_commit.h"
#include "files/hrm_import.h"
#include "files/score_file.h"
#include "midi_import/import_scope.h"
#include "midi_import/midi_scan.h"
#include "midi_import/store_import.h"
#include "midi_import/track_import.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool HasSuffix(const QString& path, const char* suffix) {
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

bool ImportMidiInput(Application& app, const QString& path, int track, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the MIDI file %1: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    InitialiseState(app, false);
    const MidiScan scan = ScanMidiFile(bytes);
    const ImportedTrack imported = ImportTrack(bytes, track - 1);
    if (imported.records.empty()) {
        error = QStringLiteral("no note to import on track %1 (channel %1) of %2").arg(track).arg(path);
        return false;
    }
    MidiImportScope scope{app.score, app.editor.NoteBuffer, app.midi};
    StoreImportedTrack(scope, imported, FileLabel(scan, QFileInfo(path).fileName()));
    app.core.ScoreLoaded = true;
    return true;
}

bool ImportHrmInput(Application& app, const QString& path, QString& error) {
    InitialiseState(app, false);
    PlainHrmHost host(app.score, app.editor.NoteBuffer);
    HrmImportScope scope{app.score, app.editor.NoteBuffer, app.core, app.errors, host};
    app.core.ScoreLoaded = false;
    ImportHrm(scope, path);
    if (!app.core.ScoreLoaded) {
        error = QStringLiteral("cannot read the version-1 score %1").arg(path);
        return false;
    }
    return true;
}

} // namespace

bool LoadConvertInput(Application& app, const QString& path, int track, QString& error) {
    if (HasSuffix(path, "mid") || HasSuffix(path, "midi")) {
        return ImportMidiInput(app, path, track, error);
    }
    if (HasSuffix(path, "hrm")) {
        return ImportHrmInput(app, path, error);
    }
    OpenScore(FilesScopeOf(app), path, false);
    if (!app.core.ScoreLoaded) {
        error = QStringLiteral("cannot read the score %1").arg(path);
        return false;
    }
    return true;
}

bool IsImportInput(const QString& path) {
    return HasSuffix(path, "mid") || HasSuffix(path, "midi") || HasSuffix(path, "hrm");
}
