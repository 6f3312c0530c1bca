// The entries "Quel harmonica ?" and "Transposer..." of the main window.
#include "app/ui/practice_entries.h"

#include "app/application.h"
#include "app/transpose_commands.h"
#include "app/ui/main_window.h"
#include "app/ui/menu_entry.h"
#include "app/which_harmonica_commands.h"
#include "editor/ui/transpose_dialog.h"
#include "models/ui/which_harmonica_window.h"

#include <QKeySequence>
#include <QMenu>
#include <memory>

namespace {

// The window takes the keyboard while it is open and gives it back to the edit box when it closes.
void TakeKeyboard(Application& app, TiledWindow* window) {
    app.core.EditFocus = false;
    window->AfterClose = [&app] { app.core.EditFocus = true; };
}

} // namespace

void AddWhichHarmonicaEntry(fMain& window, Application& app, RetabWindows& windows) {
    window.AddEntry(window.mnuAssistants, QStringLiteral("Quel harmonica ?"), QKeySequence(),
                    [&window, &app, &windows] {
                        auto ranking = std::make_shared<HarmonicaRanking>(RankOpenScore(app));
                        fQuelHarmonica* shown = OpenWhichHarmonica(
                            ranking->fits, ranking->scoreKey,
                            [&app, &windows, ranking](const HarmonicaFit& fit) {
                                ChooseHarmonica(app, windows, *ranking, fit);
                                // The wait window of the re-tabulation took the keyboard.
                                app.core.EditFocus = true;
                            },
                            &window);
                        TakeKeyboard(app, shown);
                    });
}

void AddTransposeEntry(fMain& window, Application& app) {
    QAction* entry = window.AddEntry(
        window.mnuPartition, QStringLiteral("Transposer..."), QKeySequence(), [&window, &app] {
            fTransposer* shown = OpenTransposeDialog(
                [&app](TransposeInterval interval) { return PlanScoreTransposition(app, interval); },
                [&app](TransposeInterval interval) { TransposeScore(app, interval); }, &window);
            TakeKeyboard(app, shown);
        });
    // After "Propriétés": the entries that change the score as a whole stand together.
    const QList<QAction*> entries = window.mnuPartition->actions();
    const qsizetype after = entries.indexOf(EntryOf(window.mnuPartition, QStringLiteral("Propriétés"))) + 1;
    if (after > 0 && after < entries.size() - 1)
        window.mnuPartition->insertAction(entries[after], entry);
}
