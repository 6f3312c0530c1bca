// The editor assembled: the main window and playback wired to the application, and the start-up steps.
#include "app/ui/program.h"

#include "app/application.h"
#include "app/editor_scope_of.h"
#include "app/file_commands.h"
#include "app/initialise.h"
#include "app/midi_scope_of.h"
#include "app/ui/loop_menu_ui.h"
#include "app/ui/main_window.h"
#include "app/ui/menu_entry.h"
#include "app/ui/score_zoom.h"
#include "editor/ui/score_editor_view.h"
#include "files/backup.h"
#include "files/ui/assoc_window.h"
#include "midi/export.h"
#include "midi/midi_state.h"
#include "midi/ui/playback_ui.h"
#include "models/assistant_switches.h"
#include "models/ui/assistant_menu.h"
#include "models/ui/model_window.h"
#include "render/event_draw_state.h"
#include "render/layout_state.h"
#include "render/ui/score_view.h"

#include <QLabel>
#include <QMenu>
#include <QScreen>

EditorProgram::EditorProgram(Application& app, PlaybackUi::PlayerFactory makePlayer,
                             NoteHearingUi::SounderFactory makeSounder)
    : app(app), window(app), playback([&app](PlaybackShell& shell) { return PlaybackContextOf(app, shell); },
                                      *window.tPlay, *window.ScoreEditor(), &window, makePlayer),
      imports(app, window, std::move(makePlayer)), harmonica(app, window), options(app, window),
      quickOpen(app, window), hearing(app, window, std::move(makeSounder)) {
    ConnectWindows();
    ConnectPlayback();
    output = std::make_unique<ProgramOutput>(app, window);
    exchange = std::make_unique<ExchangeUi>(app, window);
    recent = std::make_unique<RecentMenuUi>(app, window);
}

EditorProgram::~EditorProgram() {
    Disconnect();
}

void EditorProgram::ConnectWindows() {
    app.view.Wire(window);
    app.cursorView.Wire(*window.ScoreEditor());
    app.editDialogs.Wire(*window.EditDialogsHost());
    app.scoreDialogs.Wire(*window.ScoreDialogsHost());
    app.hooks.UpdateEditToolbar = [this] { window.UpdateEditToolbar(); };
    // The first start shows its registration window for a second while the types are written.
    app.hooks.ShowFileTypeRegistration = [this] {
        (new fAssoc(&window))->Open();
        window.ProcessEvents();
    };
    window.ScoreEditor()->SetNoteShownHook([this] { hearing.NoteShown(); });
    AddZoomShortcuts(app, window);
    AssistantMenu* assistants = window.Assistants();
    app.hooks.ShowAssistantSwitches = [this, assistants](bool autoTab, bool autoNote, bool modelBuild) {
        ShowAssistantSwitches(app.model, autoTab, autoNote, modelBuild);
        assistants->ShowSwitches();
    };
}

// The windows go before the application: nothing may call into them afterwards.
void EditorProgram::Disconnect() {
    app.view.Unwire(window);
    // Without a view behind it the edit box has nothing to blink.
    window.ScoreEditor()->Box()->Edit.stop();
    app.cursorView.Unwire(*window.ScoreEditor());
    app.editDialogs.Unwire();
    app.scoreDialogs.Unwire();
    window.ScoreEditor()->SetNoteShownHook(nullptr);
    app.hooks.UpdateEditToolbar = [] {};
    app.hooks.ShowFileTypeRegistration = [] {};
    app.hooks.ShowAssistantSwitches = [&model = app.model](bool autoTab, bool autoNote, bool modelBuild) {
        ShowAssistantSwitches(model, autoTab, autoNote, modelBuild);
    };
}

void EditorProgram::StartUp(bool maximised) {
    InitialiseState(app, true);
    Show(maximised);
    window.ProcessEvents();
    window.RedrawScore();
    // A recovered backup is a score open: the hint to create one would mislead.
    ShowHint(*app.view, app.core.ScoreLoaded ? 2 : 1);
}

void EditorProgram::Start(bool maximised, const QString& commandLine) {
    if (!NamesCommandLineScore(commandLine)) {
        StartUp(maximised);
        window.StartTimers(commandLine);
        hearing.Preload();
        return;
    }
    // The window is shown but has not painted yet: the empty score it would draw first is replaced by the
    // score at once. The open asks nothing and takes no backup, as the timer's does.
    InitialiseState(app, true);
    Show(maximised);
    ShowHint(*app.view, 1);
    OpenCommandLineFile(app, commandLine);
    window.StartTimers(QString());
    hearing.Preload();
}

void EditorProgram::Show(bool maximised) {
    if (maximised) {
        // Without a window manager a maximised window keeps its own size: start at the screen's size.
        if (const QScreen* screen = window.screen())
            window.setGeometry(screen->availableGeometry());
        window.showMaximized();
    } else
        window.show();
}

QString CommandLineText(const QStringList& arguments) {
    return arguments.mid(1).join(QLatin1Char(' '));
}

namespace {

// The "Exporter..." sub-menu of "Fichier", made before "Quitter" by the first exporter that needs it.
QMenu* ExportMenu(fMain& window) {
    if (QAction* entry = EntryOf(window.mnuFichier, QStringLiteral("Exporter...")); entry && entry->menu())
        return entry->menu();
    auto* menu = new QMenu(QStringLiteral("Exporter..."), window.mnuFichier);
    window.mnuFichier->insertMenu(window.mnuQuitter, menu);
    return menu;
}

} // namespace

void EditorProgram::ConnectPlayback() {
    // The play commands stand after "Propriétés", before the chord entries.
    QAction* before = EntryOf(window.mnuPartition, QStringLiteral("Insérer un accord"));
    const std::pair<QString, std::function<void()>> entries[] = {
        {QStringLiteral("Jouer depuis le début"), [this] { playback.JouerDepuisLeDébut(); }},
        {QStringLiteral("Jouer depuis la note en cours"), [this] { playback.JouerDepuisLaNote(); }},
        {QStringLiteral("Pause"), [this] { playback.Pause(); }},
        {QStringLiteral("Stop"), [this] { playback.Stop(); }}};
    for (const auto& [caption, command] : entries) {
        const QKeySequence shortcut = caption == QStringLiteral("Jouer depuis le début")
                                          ? QKeySequence(Qt::CTRL | Qt::Key_J)
                                          : QKeySequence();
        QAction* entry = window.AddEntry(window.mnuPartition, caption, shortcut, command);
        if (before)
            window.mnuPartition->insertAction(before, entry);
    }
    AddLoopEntries(app, window, playback);
    window.AddEntry(ExportMenu(window), QStringLiteral("Fichier midi (.mid)"), QKeySequence(), [this] {
        MidiExportScope scope = MidiExportScopeOf(app);
        MenuExportMid(scope);
    });
    window.UpdateMenuBar();
    QLabel* wait = window.lblWait;
    window.ScoreEditor()->View()->SetWindowHooks(
        {[this](bool enabled) { playback.EnablePositionSlider(enabled); },
         [this](int maximum) { playback.SetPositionSliderMaximum(maximum); },
         [wait](const QString& text) {
             wait->setText(text);
             wait->adjustSize();
         },
         [this](const QString& caption) { app.view->SetCaption(caption); },
         [this](int steps) { ZoomScoreView(app, window, steps); }});
}
