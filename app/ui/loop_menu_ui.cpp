// The loop's entries in the "Partition" menu.
#include "app/ui/loop_menu_ui.h"

#include "app/application.h"
#include "app/ui/main_window.h"
#include "app/ui/menu_entry.h"
#include "editor/range_selection.h"
#include "midi/ui/playback_ui.h"

#include <QMenu>

namespace {

// Ties a checkable entry to a flag. The flag is captured by reference, so it must outlive the
// entry, and a change made to it elsewhere does not move the tick.
QAction* Switch(fMain& window, const QString& caption, const QString& name, bool& state) {
    QAction* entry = window.AddEntry(window.mnuPartition, caption, QKeySequence(), [] {});
    entry->setObjectName(name);
    entry->setCheckable(true);
    // Set before toggled is connected, so showing the first value writes nothing back.
    entry->setChecked(state);
    QObject::connect(entry, &QAction::toggled, entry, [&state](bool on) { state = on; });
    return entry;
}

} // namespace

void AddLoopEntries(Application& app, fMain& window, PlaybackUi& playback) {
    QAction* play = window.AddEntry(window.mnuPartition, QStringLiteral("Jouer la sélection en boucle"),
                                    QKeySequence(Qt::CTRL | Qt::Key_B), [&app, &playback] {
                                        // Read at each use of the entry, so the loop follows the
                                        // selection of that moment.
                                        const RecordRange range = SelectedRange(app.score, app.editor);
                                        playback.JouerEnBoucle(range.first, range.last);
                                    });
    play->setObjectName(QStringLiteral("mnuBoucle"));
    QAction* countIn = Switch(window, QStringLiteral("Décompte d'une mesure"), QStringLiteral("mnuDécompte"),
                              app.playback.LoopCountIn);
    QAction* click = Switch(window, QStringLiteral("Clic du métronome"), QStringLiteral("mnuClic"),
                            app.playback.LoopClick);
    // After "Stop", before the chord entries.
    const QList<QAction*> entries = window.mnuPartition->actions();
    // The new entries were appended at the end, and inserting an action the menu already holds
    // moves it. "Stop, Accord, play, countIn, click" becomes "Stop, play, countIn, click, Accord".
    // Without "Stop" the index is -1 and they stay at the end.
    const int stop = entries.indexOf(EntryOf(window.mnuPartition, QStringLiteral("Stop")));
    if (stop >= 0 && stop + 1 < entries.size()) {
        QAction* before = entries[stop + 1];
        for (QAction* entry : {play, countIn, click})
            window.mnuPartition->insertAction(before, entry);
    }
    window.UpdateMenuBar();
}
