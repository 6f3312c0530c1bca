// The chord dialog fAccord: root, accidental, quality and bass of the chord of the note under the cursor.
#pragma once

#include "editor/chord_entry.h"
#include "editor/editor_scope.h"
#include "files/ui/tiled_window.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class fAccord : public TiledWindow {
public:
    fAccord(EditorScope& scope, QWidget* mainWindow);

    // The opening steps: "M" and "C" chosen, the option captions for the record under the cursor, shown.
    void Open();
    // What the lists and check boxes hold.
    ChordChoice Choice() const;
    // UpdateChord on the current choices: the name box, the note labels and the hidden code boxes.
    void Refresh();

    QRadioButton* optAdd;
    QRadioButton* optDel;
    QListWidget* lstNote;
    QCheckBox* chkDièse;
    QCheckBox* chkBémol;
    QListWidget* lstPlus;
    QLabel* Label3;
    QListWidget* lstBase;
    QCheckBox* chkBaseD;
    QCheckBox* chkBaseB;
    QLabel* Label1;
    QLineEdit* txtNom;
    // Notes 1..6 in entries 0..5.
    std::array<QLabel*, 6> lblNote{};
    std::array<QLineEdit*, 6> txtNote{};
    QPushButton* cmdValider;
    QPushButton* cmdAnnuler;

protected:
    void Closed(bool byButton) override;

private:
    void Valider();

    EditorScope scope_;
};

// Opens fAccord over `mainWindow`, or brings the open one to the front.
fAccord* OpenChordWindow(EditorScope& scope, QWidget* mainWindow);
