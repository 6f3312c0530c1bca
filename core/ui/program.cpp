// Assembling the editor: the hooks between the subsystems and the start-up steps of Main.
#include "core/ui/program.h"

#include "core/application.h"
#include "core/initialise.h"
#include "core/ui/main_window.h"
#include "editor/ui/score_editor_view.h"
#include "files/backup.h"
#include "files/score_file.h"
#include "midi/export.h"
#include "midi/midi_state.h"
#include "midi/ui/playback_ui.h"
#include "models/model_hooks.h"
#include "render/event_draw_state.h"
#include "render/layout_state.h"
#include "render/ui/score_view.h"

#include <QLabel>
#include <QMenu>
#include <QScreen>

void ConnectHooks(Application& app) {
    app.hooks.LoadBackup = [&app] { LoadBackup(app); };
    app.hooks.SaveBackup = [&app] { SaveBackup(app); };
    app.hooks.MenuEnregistrer = [&app] { MenuEnregistrer(app); };
    app.hooks.ResetWorkingTables = [&app] {
        ResetLayoutState(app.layout);
        ResetEventDrawState(app.eventDraw);
        ResetMidiState(app.midi);
        if (app.settings)
            ReadMidiCodes(app.midi, *app.settings);
    };
    ConnectModelHooks(app);
}

void StartUp(Application& app, fMain& window, bool maximised) {
    InitialiseState(app, true);
    if (maximised) {
        // Without a window manager a maximised window keeps its own size: start at the screen's size.
        if (const QScreen* screen = window.screen())
            window.setGeometry(screen->availableGeometry());
        window.showMaximized();
    } else
        window.show();
    window.ProcessEvents();
    window.RedrawScore();
    ShowHint(app, 1);
}

QString CommandLineText(const QStringList& arguments) {
    return arguments.mid(1).join(QLatin1Char(' '));
}

QString SettingsPath(const QString& programFolder) {
    return programFolder + QStringLiteral("/Param.rtf");
}

namespace {

// The entry of `menu` with this caption, or null.
QAction* EntryOf(const QMenu* menu, const QString& caption) {
    for (QAction* action : menu->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

// The "Exporter..." sub-menu of "Fichier", made before "Quitter" by the first exporter that needs it.
QMenu* ExportMenu(fMain& window) {
    if (QAction* entry = EntryOf(window.mnuFichier, QStringLiteral("Exporter...")); entry && entry->menu())
        return entry->menu();
    auto* menu = new QMenu(QStringLiteral("Exporter..."), window.mnuFichier);
    window.mnuFichier->insertMenu(window.mnuQuitter, menu);
    return menu;
}

} // namespace

void ConnectPlayback(Application& app, fMain& window, PlaybackUi& playback) {
    // The play commands stand after "Propriétés", before the chord entries.
    QAction* before = EntryOf(window.mnuPartition, QStringLiteral("Insérer un accord"));
    const std::pair<QString, std::function<void()>> entries[] = {
        {QStringLiteral("Jouer depuis le début"), [&playback] { playback.JouerDepuisLeDébut(); }},
        {QStringLiteral("Jouer depuis la note en cours"), [&playback] { playback.JouerDepuisLaNote(); }},
        {QStringLiteral("Pause"), [&playback] { playback.Pause(); }},
        {QStringLiteral("Stop"), [&playback] { playback.Stop(); }}};
    for (const auto& [caption, command] : entries) {
        const QKeySequence shortcut = caption == QStringLiteral("Jouer depuis le début")
                                          ? QKeySequence(Qt::CTRL | Qt::Key_J)
                                          : QKeySequence();
        QAction* entry = window.AddEntry(window.mnuPartition, caption, shortcut, command);
        if (before)
            window.mnuPartition->insertAction(before, entry);
    }
    window.AddEntry(ExportMenu(window), QStringLiteral("Fichier midi (.mid)"), QKeySequence(),
                    [&app] { MenuExportMid(app); });
    window.UpdateMenuBar();
    QLabel* wait = window.lblWait;
    window.ScoreEditor()->View()->SetWindowHooks(
        {[&playback](bool enabled) { playback.EnablePositionSlider(enabled); },
         [&playback](int maximum) { playback.SetPositionSliderMaximum(maximum); },
         [wait](const QString& text) {
             wait->setText(text);
             wait->adjustSize();
         }});
}
