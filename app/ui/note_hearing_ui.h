// Hearing the note entered or selected: the switch "Entendre la note" in "Affichage" (remembered in the
// settings), and the sounder made from the player module in the background, so that the editor starts
// without loading the synthesizer.
#pragma once

#include "midi/note_hearing.h"
#include "platform/note_sounder.h"

#include <functional>
#include <future>
#include <memory>

struct Application;
class fMain;
class QAction;

class NoteHearingUi {
public:
    // Makes the sounder; runs on a thread of its own. Null makes none: nothing is heard.
    using SounderFactory = std::function<std::unique_ptr<NoteSounder>()>;

    NoteHearingUi(Application& app, fMain& window, SounderFactory factory);
    // Waits for a sounder still being made.
    ~NoteHearingUi();
    NoteHearingUi(const NoteHearingUi&) = delete;
    NoteHearingUi& operator=(const NoteHearingUi&) = delete;

    // Starts making the sounder, once.
    void Preload();
    // The note in the edit box may have changed: it sounds when it is to be heard.
    void NoteShown();
    // The sounder once made (waiting at most `milliseconds` for it); null before.
    NoteSounder* Sounder(int milliseconds = 0);
    QAction* Switch() const { return mnuEntendre_; }

private:
    void Toggle(bool on);

    Application& app_;
    SounderFactory factory_;
    QAction* mnuEntendre_;
    NoteHearingState state_;
    std::future<std::unique_ptr<NoteSounder>> making_;
    std::unique_ptr<NoteSounder> sounder_;
};
