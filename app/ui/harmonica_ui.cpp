// The virtual harmonica's entry, hooks and note commit.
#include "app/ui/harmonica_ui.h"

#include "app/application.h"
#include "app/editor_scope_of.h"
#include "app/ui/main_window.h"
#include "editor/commit.h"
#include "editor/cursor.h"

#include <QMenu>

HarmonicaUi::HarmonicaUi(Application& app, fMain& window) : app_(app), main_(window) {
    QAction* before =
        window.mnuAffichage->actions().isEmpty() ? nullptr : window.mnuAffichage->actions().first();
    QAction* entry = window.AddEntry(window.mnuAffichage, QStringLiteral("Harmonica virtuel"),
                                     QKeySequence(Qt::CTRL | Qt::Key_H), [this] { Open(false); });
    if (before)
        window.mnuAffichage->insertAction(before, entry);
    app.hooks.ShowVirtualHarmonica = [this](bool atStartup) { Open(atStartup); };
    app.hooks.ShowHoleOnHarmonica = [this](int hole, int breath, bool bend) {
        if (window_)
            window_->ShowHoleOnHarmonica(hole, breath, bend);
    };
}

HarmonicaUi::~HarmonicaUi() {
    app_.hooks.ShowVirtualHarmonica = [](bool) {};
    app_.hooks.ShowHoleOnHarmonica = [](int, int, bool) {};
    if (window_) {
        // The setting keeps what the user left open: the window goes with the program, not closed by them.
        const bool shown = app_.core.HarmoShown;
        delete window_.data();
        app_.core.HarmoShown = shown;
    }
}

void HarmonicaUi::Open(bool atStartup) {
    if (!window_) {
        window_ =
            new fHarmo(&main_, HarmonicaScope{app_.editor.NoteBuffer, app_.core, *app_.settings, *this});
    }
    window_->Open();
    if (atStartup)
        window_->PlaceAtStartup();
}

bool HarmonicaUi::Playing() const {
    return app_.playback.Playing;
}

bool HarmonicaUi::ScoreLoaded() const {
    return app_.core.ScoreLoaded;
}

void HarmonicaUi::CommitEnteredNote() {
    EditorScope& scope = EditorScopeOf(app_);
    DrawEditBox(scope.editBox);
    ValidateNote(scope, false, false);
    app_.core.Dirty = true;
    // The click took the keyboard into the harmonica's window: the edit box takes it back, as after a menu.
    main_.activateWindow();
    app_.core.EditFocus = true;
    app_.cursorView->FocusEditBox();
}
