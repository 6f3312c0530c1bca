// The text dialog fTexte: the text drawn above the note under the cursor.
#pragma once

#include "editor/editor_scope.h"
#include "files/ui/tiled_window.h"

#include <QTimer>

class QLabel;
class QLineEdit;
class QPushButton;

class fTexte : public TiledWindow {
public:
    fTexte(EditorScope& scope, QWidget* mainWindow);

    // The opening steps: the text of the record under the cursor in the box, which takes the keyboard.
    void Open();

    QLabel* Label1;
    QLineEdit* txtTexte;
    QPushButton* cmdAnnuler;
    QPushButton* cmdValider;
    // Gives the text box the keyboard once more, 200 ms after opening.
    QTimer Timer;

protected:
    void Closed(bool byButton) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Valider();

    EditorScope scope_;
};

// Opens fTexte over `mainWindow`, or brings the open one to the front.
fTexte* OpenTextWindow(EditorScope& scope, QWidget* mainWindow);
