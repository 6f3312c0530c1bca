// The text-tab and MusicXML commands of the editor.
#include "app/exchange_commands.h"

#include "app/application.h"
#include "app/editor_scope_of.h"
#include "app/files_scope_of.h"
#include "core/replace_question.h"
#include "editor/cursor.h"
#include "editor/edit_commands.h"
#include "files/document_file.h"
#include "files/file_menu.h"
#include "midi_import/text_tab/tab_store.h"
#include "models/model.h"
#include "models/model_status.h"
#include "output/musicxml/musicxml_export.h"
#include "output/text_tab/tab_writing.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kTitle = QStringLiteral("Brisalto");

void Show(Application& app, const QString& text, PromptIcon icon) {
    app.prompts.Ask(kTitle, text, PromptButtons::Ok, icon);
}

// The tab read on the model in memory, or on the fallback model when none is loaded.
std::optional<TabImport> ReadTab(Application& app, const QString& text) {
    // A model with holes is used as it stands, so the fallback below never replaces one the user
    // has loaded.
    if (!ModelHasHoles(app.model)) {
        // A model that cannot be read has shown why.
        QString error;
        // The empty name leaves the choice to TabModelPath. The model loaded this way stays in
        // app.model after the import, and its status has been shown.
        if (!LoadTabModel(app, QString(), error)) {
            return std::nullopt;
        }
    }
    // The signature is read from the score at this moment: for a paste that is the current score,
    // for the menu import it is the one Nouveau has left.
    TabImport import = ImportTabText(ReadTabText(text), app.model,
                                     TabImportSignature{app.score.KeySharps, app.score.KeyFlats,
                                                        app.score.TimeSigBeats, app.score.TimeSigUnit});
    // Errors are tested before anything is stored, so a refused tab leaves the score and its
    // clipboard as they were.
    if (!import.errors.isEmpty()) {
        Show(app, QStringLiteral("La tablature n'a pas été importée :\n") + TabImportMessage(import),
             PromptIcon::Error);
        return std::nullopt;
    }
    // A tab with exactly kTabNoteLimit records is still accepted; one more refuses the whole tab
    // rather than cutting it short.
    if (static_cast<int>(import.records.size()) > kTabNoteLimit) {
        Show(app, QStringLiteral("Le logiciel est limité à 5000 notes. La tablature n'a pas été importée."),
             PromptIcon::Error);
        return std::nullopt;
    }
    // Warnings do not stop the import: they are shown first, then the caller stores the records.
    if (!import.warnings.isEmpty()) {
        Show(app, TabImportMessage(import), PromptIcon::Warning);
    }
    return import;
}

// Without a window (the converter) neither the view nor the cursor is wired: nothing is shown or selected.
void ShowScore(Application& app) {
    app.view->RedrawScore();
    app.editCursor->SelectNote(2, true);
}

// The name chosen in the save dialog, with ".musicxml" when it has no suffix of its own; empty when
// cancelled or when the user keeps the file already there.
QString AskMusicXmlPath(Application& app) {
    QString name =
        app.fileDialogs.AskSaveFile({QStringLiteral("Enregistrer"), QString(), kMusicXmlFilter, QString()});
    if (name.isEmpty()) {
        return name;
    }
    // Lower case serves the comparison only; the name keeps its own letters. "Air.XML" is left
    // alone, while "air.v2" has the suffix "v2" and becomes "air.v2.musicxml".
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix != QLatin1String("musicxml") && suffix != QLatin1String("mxl") &&
        suffix != QLatin1String("xml")) {
        name += QStringLiteral(".musicxml");
    }
    // Tested after the suffix is added, so the question is about the file that will really be
    // written: typing "air" asks when "air.musicxml" is there.
    if (!QFileInfo::exists(name)) {
        return name;
    }
    return AskToReplace(app.core, app.prompts, name) ? name : QString();
}

} // namespace

QString TabModelPath(Application& app, const QString& given) {
    if (!given.isEmpty()) {
        return given;
    }
    const QString last = app.settings->ExtractParamètre(LastModel).ToText();
    // The remembered path counts only while it still names a file. One since moved or deleted, or
    // one that is a folder, gives way to the delivered model.
    if (!last.isEmpty() && QFileInfo(last).isFile()) {
        return last;
    }
    return ModelFolder(app.programFolder) + kDeliveredModel;
}

bool LoadTabModel(Application& app, const QString& given, QString& error) {
    const QString path = TabModelPath(app, given);
    // Success is judged by the error journal, since LoadModel's outcome is not taken from a return
    // value. With 3 entries before and 4 after, the load has failed; the same size means it went
    // through.
    const qsizetype journalBefore = app.errors.Journal().size();
    LoadModel(app.model, path, true, app.errors);
    // Runs before the outcome is tested, so the view is told about the model after a failed load
    // too.
    ShowModelStatus(*app.view, app.model);
    if (app.errors.Journal().size() != journalBefore) {
        error = QStringLiteral("cannot read the harmonica model %1").arg(path);
        return false;
    }
    return true;
}

void MenuImportTextTab(Application& app) {
    // The new score empties the model: the one loaded before reads the tab.
    const ModelState model = app.model;
    // This flag is how a cancelled Nouveau is recognised below. Without clearing it, a true left
    // by an earlier cancelled command would end the import at once.
    app.core.SaveCancelled = false;
    Nouveau(FilesScopeOf(app), false);
    if (app.core.SaveCancelled) {
        return;
    }
    // Put back before the dialog opens, so ReadTab finds the model's holes and does not fall back.
    // If the user then cancels the dialog, the new score stays, with the earlier model in memory.
    app.model = model;
    ShowModelStatus(*app.view, app.model);
    const QString path =
        app.fileDialogs.AskOpenFile({QStringLiteral("Ouvrir"), QString(), kTextTabFilter, QString()});
    if (!path.isEmpty()) {
        ImportTextTabFile(app, path);
    }
}

void ImportTextTabFile(Application& app, const QString& path) {
    // The file is read and converted completely before StoreTabImport touches the score; each
    // failure on the way returns with the score unchanged.
    const DocumentRead read = ReadDocumentText(path);
    if (!read.ok) {
        Show(app,
             QStringLiteral("Impossible d'ouvrir le fichier ") + path + QStringLiteral(". ") + read.error,
             PromptIcon::Error);
        return;
    }
    const std::optional<TabImport> import = ReadTab(app, read.text);
    // Only a refused tab stops here. An import without records is still stored, whereas the paste
    // command below ignores it.
    if (!import) {
        return;
    }
    StoreTabImport(app.score, *import);
    app.core.ScoreLoaded = true;
    // The imported score is not saved yet: leaving asks first.
    app.core.Dirty = true;
    // Comes last, so the redraw sees the imported records and the updated flags.
    ShowScore(app);
}

void MenuCollerTablature(Application& app) {
    const std::optional<TabImport> import = ReadTab(app, app.textClipboard->Text());
    if (!import || import->records.empty()) {
        return;
    }
    std::vector<QString>& clipboard = app.editOps.ScoreClipboard;
    // Slot 0 is left alone and record i - 1 goes to slot i. With 5 slots and 2 records, slots 1
    // and 2 are filled and slots 3 and 4 emptied, so nothing of an earlier copy is pasted along.
    // Records beyond the last slot are not taken.
    for (size_t i = 1; i < clipboard.size(); ++i) {
        clipboard[i] = i <= import->records.size() ? import->records[i - 1] : QString();
    }
    MenuColler(EditorScopeOf(app));
}

void MenuCopierTablature(Application& app) {
    app.textClipboard->SetText(ScoreTabText(app.score, app.layout, app.model));
}

void MenuExportMusicXml(Application& app) {
    const QString path = AskMusicXmlPath(app);
    if (path.isEmpty()) {
        return;
    }
    QStringList skipped;
    const QString error =
        ExportMusicXml(*app.fileWriter, path, MusicXmlSource{app.score, app.layout, app.model}, skipped);
    // A failed export returns here, so the list of skipped notes is shown only for a file that was
    // written.
    if (!error.isEmpty()) {
        Show(app,
             QStringLiteral("Impossible d'enregistrer le document. Vérifiez que le disque n'est pas plein ou "
                            "protéger en écriture.\n") +
                 error,
             PromptIcon::Error);
        return;
    }
    if (!skipped.isEmpty()) {
        Show(app,
             QStringLiteral("Ces notes n'ont pas pu être écrites : ") + skipped.join(QStringLiteral(", ")),
             PromptIcon::Warning);
    }
}
