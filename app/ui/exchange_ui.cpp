// The exchange entries of the main window.
#include "app/ui/exchange_ui.h"

#include "app/exchange_commands.h"
#include "app/ui/main_window.h"
#include "app/ui/menu_entry.h"

#include <QAction>
#include <QMenu>

namespace {

// Adds the text-tab and MusicXML commands to menus the main window has already built, finding the
// places by their captions. A sub-menu that is not found gives null, and its entry is then left
// out, so a caption changed in the window must be changed here too.
QMenu* SubMenu(fMain& window, const QString& caption) {
    QAction* entry = EntryOf(window.mnuFichier, caption);
    return entry != nullptr ? entry->menu() : nullptr;
}

} // namespace

// The entries' actions keep a reference to the application, which must therefore outlive them.
ExchangeUi::ExchangeUi(Application& app, fMain& window) {
    if (QMenu* imports = SubMenu(window, QStringLiteral("Importer...")))
        window.AddEntry(imports, QStringLiteral("Tablature texte (.txt)"), QKeySequence(),
                        [&app] { MenuImportTextTab(app); });
    if (QMenu* exports = SubMenu(window, QStringLiteral("Exporter...")))
        window.AddEntry(exports, QStringLiteral("Fichier MusicXML"), QKeySequence(),
                        [&app] { MenuExportMusicXml(app); });
    // After "Coller", before "Insérer un temps".
    QAction* before = EntryOf(window.mnuEdition, QStringLiteral("Insérer un temps"));
    QAction* paste = window.AddEntry(window.mnuEdition, QStringLiteral("Coller une tablature texte"),
                                     QKeySequence(), [&app] { MenuCollerTablature(app); });
    QAction* copy = window.AddEntry(window.mnuEdition, QStringLiteral("Copier la tablature texte"),
                                    QKeySequence(), [&app] { MenuCopierTablature(app); });
    // AddEntry has already put both in the menu; insertAction moves them. Inserting each before
    // the same entry leaves paste first, then copy. Without that entry they stay where AddEntry
    // put them.
    if (before != nullptr) {
        window.mnuEdition->insertAction(before, paste);
        window.mnuEdition->insertAction(before, copy);
    }
    window.UpdateMenuBar();
}
