// The editor assembled: the main window and playback over an application, wired to it in one place.
// Main builds it over the real platform services; the window tests build the same over fakes.
#pragma once

#include "app/ui/exchange_ui.h"
#include "app/ui/harmonica_ui.h"
#include "app/ui/imports_ui.h"
#include "app/ui/main_window.h"
#include "app/ui/note_hearing_ui.h"
#include "app/ui/options_ui.h"
#include "app/ui/program_output.h"
#include "app/ui/quick_open_ui.h"
#include "app/ui/recent_menu_ui.h"
#include "midi/ui/playback_ui.h"
#include "platform/media_player.h"

#include <QString>
#include <QStringList>

struct Application;

class EditorProgram {
public:
    // The main window and playback over `app`, assembled for the editor; `makePlayer` makes the media
    // player when playback first needs one, `makeSounder` the sounder of the notes entered (in the
    // background, after the start).
    EditorProgram(Application& app, PlaybackUi::PlayerFactory makePlayer,
                  NoteHearingUi::SounderFactory makeSounder = {});
    ~EditorProgram();
    EditorProgram(const EditorProgram&) = delete;
    EditorProgram& operator=(const EditorProgram&) = delete;

    // Main's steps once the main window exists, hidden: the reset with the recovery question, the window
    // shown (maximised or at its own size), the first redraw and the first hint.
    void StartUp(bool maximised);
    // Main's start: StartUp, then the window's timers. A score named on `commandLine` is opened as the
    // window is shown, before it first paints, so that its first frame shows the score; anything else the
    // line names is left to the command-line timer.
    void Start(bool maximised, const QString& commandLine);

    Application& app;
    fMain window;
    PlaybackUi playback;
    ImportsUi imports;
    HarmonicaUi harmonica;
    OptionsUi options;
    // Printing and export, wired after playback so that the export entries follow "Fichier midi (.mid)".
    std::unique_ptr<ProgramOutput> output;
    // The text-tab and MusicXML entries, after the other imports and exports.
    std::unique_ptr<ExchangeUi> exchange;
    // The recent entries, made last: their group stands after every other File entry, before "Quitter".
    std::unique_ptr<RecentMenuUi> recent;
    QuickOpenUi quickOpen;
    NoteHearingUi hearing;

private:
    void Show(bool maximised);
    void ConnectWindows();
    void ConnectPlayback();
    void Disconnect();
};

// The command line as the file opener takes it: the arguments after the program's name, one text.
QString CommandLineText(const QStringList& arguments);
