// The paste-mode question fColler: at the end, before the selection or over it.
#pragma once

#include "core/app_state.h"
#include "editor/clipboard.h"
#include "editor/edit_ops_state.h"
#include "files/ui/tiled_window.h"

#include <QPointer>

class QLabel;
class QPushButton;
class QRadioButton;

// What the question touches: EditFocus, cleared while it is up, and the PasteMode it answers.
struct PasteModeScope {
    CoreState& core;
    EditOpsState& editOps;
};

class fColler : public TiledWindow {
public:
    fColler(PasteModeScope scope, QWidget* parent);
    // Destroyed unanswered (its main window went away): the waiting paste is cancelled.
    ~fColler() override;

    QLabel* Label1;
    QRadioButton* optFin;
    QRadioButton* optInsérer;
    QRadioButton* optSur;
    QPushButton* cmdAnnuler;
    QPushButton* cmdOk;

protected:
    void Closed(bool byButton) override;

private:
    void Ok();

    PasteModeScope scope_;
    bool answered_ = false;
    bool closed_ = false;
};

// The question as the range dialog asks it: fColler opened over the main window, and the window
// events run while the caller waits for the answer.
class QtPasteModeQuestion : public PasteModeQuestion {
public:
    QtPasteModeQuestion(PasteModeScope scope, QWidget* mainWindow) : scope_(scope), mainWindow_(mainWindow) {}
    void Open() override;
    void ProcessEvents() override;

private:
    PasteModeScope scope_;
    QWidget* mainWindow_;
    QPointer<fColler> window_;
};
