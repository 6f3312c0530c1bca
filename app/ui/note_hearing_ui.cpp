// The switch of the heard note, its setting, and the sounder made in the background.
#include "app/ui/note_hearing_ui.h"

#include "app/application.h"
#include "app/ui/main_window.h"
#include "app/ui/menu_entry.h"
#include "midi/track_texts.h"

#include <QMenu>
#include <chrono>

namespace {

// Sounds the note in the edit box while the switch is on. The factory runs on its own thread and
// leaves its result in making_; Sounder moves it into sounder_ once it is ready, and NoteShown
// asks for it without waiting. A note shown before then stays silent and is not played later.
const QString kOff = QStringLiteral("Faux");

} // namespace

NoteHearingUi::NoteHearingUi(Application& app, fMain& window, SounderFactory factory)
    : app_(app), factory_(std::move(factory)),
      mnuEntendre_(
          window.AddEntry(window.mnuAffichage, QStringLiteral("Entendre la note"), QKeySequence(), [] {})) {
    mnuEntendre_->setObjectName(QStringLiteral("mnuEntendre"));
    mnuEntendre_->setCheckable(true);
    // Only "Faux", spaces around it ignored, turns hearing off; an empty text counts as on.
    state_.On = app.settings->ExtraParamètre(HearNotes).trimmed() != kOff;
    mnuEntendre_->setChecked(state_.On);
    // Connected after setChecked, so restoring the setting neither writes it back nor starts the
    // sounder.
    QObject::connect(mnuEntendre_, &QAction::toggled, mnuEntendre_, [this](bool on) { Toggle(on); });
    // The entry stands before "Préférences...", after the panes it shows.
    if (QAction* options = EntryOf(window.mnuAffichage, QStringLiteral("Préférences...")))
        window.mnuAffichage->insertAction(options, mnuEntendre_);
    window.UpdateMenuBar();
}

NoteHearingUi::~NoteHearingUi() {
    if (making_.valid())
        making_.wait();
}

void NoteHearingUi::Toggle(bool on) {
    // Set before Preload, which returns at once while the switch is off.
    state_.On = on;
    app_.settings->ChangeParamètre(HearNotes, on ? QStringLiteral("Vrai") : kOff);
    if (on)
        Preload();
}

void NoteHearingUi::Preload() {
    if (sounder_ || making_.valid() || !factory_ || !state_.On)
        return;
    making_ = std::async(std::launch::async, factory_);
}

NoteSounder* NoteHearingUi::Sounder(int milliseconds) {
    // get() empties the future, so it is called only when the result is ready, and later calls
    // return sounder_. With 0 milliseconds this only polls.
    if (!sounder_ && making_.valid() &&
        making_.wait_for(std::chrono::milliseconds(milliseconds)) == std::future_status::ready)
        sounder_ = making_.get();
    return sounder_.get();
}

void NoteHearingUi::NoteShown() {
    // A new slot holds no note yet: what the buffer kept from the note before is not heard.
    const int record = app_.score.CurrentNote;
    if (!app_.core.ScoreLoaded || app_.core.ImportBusy || record < 2 || record > kLastRecord ||
        app_.score.Partition[record].isEmpty())
        return;
    Preload();
    NoteSounder* sounder = Sounder();
    if (sounder == nullptr)
        return;
    // A loaded playback window counts as playing, even when Playing is false.
    const bool playing = app_.playback.Playing || app_.playback.WindowLoaded;
    if (const std::optional<int> key =
            NoteToHear(state_, app_.editor.NoteBuffer, app_.layout, record, playing))
        sounder->SoundNote(*key, ProgramByte(app_.midi.MainInstrumentCode), kHeardNoteMilliseconds);
}
