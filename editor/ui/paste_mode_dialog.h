// The paste-mode question fColler: at the end, before the selection or over it.
#pragma once

#include "editor/clipboard.h"
#include "editor/editor_scope.h"
#include "files/ui/tiled_window.h"

#include <QPointer>

class QLabel;
class QPushButton;
class QRadioButton;

class fColler : public TiledWindow {
public:
    fColler(EditorScope& scope, QWidget* parent);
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

    EditorScope scope_;
    bool answered_ = false;
    bool closed_ = false;
};

// The question as the range dialog asks it: fColler opened over the main window, and the window
// events run while the caller waits for the answer.
class QtPasteModeQuestion : public PasteModeQuestion {
public:
    QtPasteModeQuestion(EditorScope& scope, QWidget* mainWindow) : scope_(scope), mainWindow_(mainWindow) {}
    void Open() override;
    void ProcessEvents() override;

private:
    EditorScope scope_;
    QWidget* mainWindow_;
    QPointer<fColler> window_;
};
