// The editor's MusicXML import: the questions around it and the score shown after it.
#include "app/musicxml_import_command.h"

#include "app/application.h"
#include "app/editor_scope_of.h"
#include "app/files_scope_of.h"
#include "editor/cursor.h"
#include "files/file_menu.h"
#include "midi_import/import_scope.h"
#include "midi_import/musicxml/musicxml_import.h"

#include <QFileInfo>

namespace {

// Brings one staff of a MusicXML file into the score and shows the result. The menu command first
// goes through Nouveau and the file dialog, then passes the path to ImportMusicXml, which reads,
// stores and redraws. ImportMusicXml does not call Nouveau itself, so its caller has to provide
// the new score.
const QString kTitle = QStringLiteral("Importation d'un fichier MusicXML");

} // namespace

void MenuImportMusicXml(Application& app) {
    // This flag is how a cancelled Nouveau is noticed below; one left raised by an earlier command
    // would stop the import.
    app.core.SaveCancelled = false;
    Nouveau(FilesScopeOf(app), false);
    if (app.core.SaveCancelled)
        return;
    const QString path =
        app.fileDialogs.AskOpenFile({QStringLiteral("Ouvrir"), QString(), kMusicXmlImportFilter, QString()});
    if (!path.isEmpty())
        ImportMusicXml(app, path);
}

void ImportMusicXml(Application& app, const QString& path) {
    const MusicXmlFile file = ReadMusicXmlFile(path);
    if (!file.ok) {
        app.prompts.Ask(kTitle, file.error, PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    // A single staff is taken without a question. Otherwise the answer is used directly as an
    // index, so the listing must keep the order of the entries.
    size_t entry = 0;
    if (file.entries.size() > 1) {
        const std::optional<int> chosen = app.prompts.AskChoice(kTitle, QStringLiteral("Portée à importer :"),
                                                                MusicXmlListing(file.entries));
        if (!chosen)
            return;
        entry = static_cast<size_t>(*chosen);
    }
    MidiImportScope scope{app.score, app.editor.NoteBuffer, app.midi};
    const QString summary =
        StoreMusicXmlEntry(scope, file, file.entries[entry], QFileInfo(path).completeBaseName(),
                           app.model.AutoTabOn ? &app.model : nullptr);
    app.core.ScoreLoaded = true;
    // The imported score is not saved yet: leaving asks first.
    app.core.Dirty = true;
    app.view->RedrawScore();
    // Records 0 and 1 hold the properties and the signature, so 2 is the first event.
    SelectNote(EditorScopeOf(app), 2, true);
    if (!summary.isEmpty())
        app.prompts.Ask(kTitle, summary, PromptButtons::Ok, PromptIcon::Information);
}
