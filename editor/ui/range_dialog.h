// The range dialog fEdition: the notes to cut, copy or paste, and their frames on the score view.
#pragma once

#include "editor/editor_scope.h"
#include "files/ui/tiled_window.h"

#include <QPointer>
#include <QTimer>
#include <memory>

class PasteModeQuestion;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class RangeFrameShape;

class fEdition : public TiledWindow {
public:
    // `scoreView` carries the selection frames; it may be null.
    fEdition(EditorScope& scope, QWidget* mainWindow, QWidget* scoreView);
    ~fEdition() override;

    // ShowRangeDialog: notes first - 1 and last - 1 in the boxes, the caption of the mode, shown.
    void Open(int mode, int first, int last);
    // The question asked before a paste; fColler unless a test puts its own.
    void SetPasteModeQuestion(std::unique_ptr<PasteModeQuestion> question);

    QLabel* Label1;
    QLineEdit* txtNoteStart;
    QScrollBar* scrStart;
    QLabel* Label2;
    QLineEdit* txtNoteEnd;
    QScrollBar* scrEnd;
    QPushButton* cmdAnnuler;
    QPushButton* cmdOk;
    // 1 ms after opening in paste mode: the clipboard's size in the end box, then the paste question.
    QTimer Timer;
    // shpCopy and shpCopy2 on the score view.
    QPointer<RangeFrameShape> shpCopy;
    QPointer<RangeFrameShape> shpCopy2;

protected:
    void Closed(bool byButton) override;

private:
    void BuildControls();
    void BoxChanged(QLineEdit* box, QScrollBar* scroll);
    void UpdateFrames();
    void AskPasteModeAndPaste();
    void Ok();

    EditorScope scope_;
    int mode_ = 0;
    std::unique_ptr<PasteModeQuestion> question_;
};

// Opens fEdition over `mainWindow` (the frames on its child "pctTab"), or brings the open one up.
fEdition* OpenRangeWindow(EditorScope& scope, QWidget* mainWindow, int mode, int first, int last);
