// Reading each kind of input into the score of the converter.
#include "convert/convert_input.h"

#include "app/application.h"
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "editor/imported_note_commit.h"
#include "files/hrm_import.h"
#include "files/score_file.h"
#include "midi_import/import_scope.h"
#include "midi_import/midi_file_read.h"
#include "midi_import/store_import.h"
#include "midi_import/track_import.h"
#include "midi_import/track_listing.h"

#include <QFileInfo>
#include <optional>
#include <vector>

namespace {

bool HasSuffix(const QString& path, const char* suffix) {
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}

// The entries of the file, or nothing with `error` set.
std::optional<std::vector<ImportEntry>> MidiEntries(const QString& path, SmfFile& file, QString& error) {
    MidiFileRead read = ReadMidiFile(path);
    if (!read.ok) {
        error = read.error;
        return std::nullopt;
    }
    file = std::move(read.file);
    std::vector<ImportEntry> entries = ListEntries(file);
    if (entries.empty()) {
        error = NoNoteMessage(path, file);
        return std::nullopt;
    }
    return entries;
}

bool ImportMidiInput(Application& app, const QString& path, int track, QString& error) {
    SmfFile file;
    const std::optional<std::vector<ImportEntry>> entries = MidiEntries(path, file, error);
    if (!entries) {
        return false;
    }
    if (track > static_cast<int>(entries->size())) {
        error = QStringLiteral("--track %1: %2 lists %3 tracks (brisalto-convert %2 --list-tracks)")
                    .arg(track)
                    .arg(path)
                    .arg(entries->size());
        return false;
    }
    InitialiseState(app, false);
    const ImportedTrack imported =
        ImportTrack(file, (*entries)[static_cast<size_t>(track - 1)], kImportCapacity);
    MidiImportScope scope{app.score, app.editor.NoteBuffer, app.midi};
    StoreImportedTrack(scope, imported, FileLabel(file, QFileInfo(path).fileName()));
    app.core.ScoreLoaded = true;
    if (const QString summary = ImportSummary(imported); !summary.isEmpty()) {
        app.errors.prompts().Ask(QStringLiteral("Importation d'un fichier midi"), summary, PromptButtons::Ok,
                                 PromptIcon::Information);
    }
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
    if (IsMidiInput(path)) {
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

bool ListMidiTracks(const QString& path, QStringList& lines, QString& error) {
    SmfFile file;
    const std::optional<std::vector<ImportEntry>> entries = MidiEntries(path, file, error);
    if (!entries) {
        return false;
    }
    for (size_t i = 0; i < entries->size(); ++i) {
        lines << QStringLiteral("%1\t%2").arg(i + 1).arg(EntryText((*entries)[i]));
    }
    return true;
}

bool IsMidiInput(const QString& path) {
    return HasSuffix(path, "mid") || HasSuffix(path, "midi");
}

bool IsImportInput(const QString& path) {
    return HasSuffix(path, "mid") || HasSuffix(path, "midi") || HasSuffix(path, "hrm");
}
