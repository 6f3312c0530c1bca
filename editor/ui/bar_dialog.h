// The bar-line dialog fBMesures: type, repeats and place of the bar line round the selected note.
#pragma once

#include "editor/bar_line_choice.h"
#include "editor/editor_scope.h"
#include "files/ui/tiled_window.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

class fBMesures : public TiledWindow {
public:
    fBMesures(EditorScope& scope, QWidget* mainWindow);

    // The opening steps: the option of the bar line under the cursor, then shown.
    void Open();
    const BarDialogState& State() const { return state_; }

    QLabel* Label1;
    QComboBox* cmbPosition;
    QLabel* Label2;
    QRadioButton* optAutomatique;
    QRadioButton* optNormale;
    QRadioButton* optDébutRep;
    QRadioButton* optFinRep;
    QRadioButton* optFinDébut;
    QCheckBox* chkStartRep;
    QCheckBox* chkRep;
    QLineEdit* txtNbRep;
    QScrollBar* scrReprises;
    QLabel* imgBM;
    QPushButton* cmdAnnuler;
    QPushButton* cmdValider;

protected:
    void Closed(bool byButton) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void ConnectControls();
    void PlaceCountOverCaption();
    // Shows the dialog state on the controls.
    void ShowState();
    void ShowPicture();
    void Valider();
    void Annuler();

    EditorScope scope_;
    BarDialogState state_;
    std::array<QRadioButton*, kBarOptionCount> options_{};
    bool cancelled_ = false;
};

// Opens fBMesures over `mainWindow`, or brings the open one to the front.
fBMesures* OpenBarWindow(EditorScope& scope, QWidget* mainWindow);
