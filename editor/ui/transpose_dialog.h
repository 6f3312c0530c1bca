// The dialog "Transposer": an interval up or down, the new key and the notes leaving the staff shown
// before the score is changed.
#pragma once

#include "editor/transpose.h"
#include "files/ui/tiled_window.h"

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class fTransposer : public TiledWindow {
public:
    // `plan` gives what the interval would do to the score; `apply` transposes it (after the window has
    // closed, on OK).
    fTransposer(std::function<TransposePlan(TransposeInterval)> plan,
                std::function<void(TransposeInterval)> apply, QWidget* parent);

    // The interval chosen, signed by its direction.
    TransposeInterval Interval() const;

    QComboBox* cmbIntervalle;
    QRadioButton* optHaut;
    QRadioButton* optBas;
    QLabel* lblArmure;
    QLabel* lblHorsPortée;
    QPushButton* cmdAnnuler;
    QPushButton* cmdOk;

protected:
    void Closed(bool byButton) override;

private:
    void Preview();
    void Ok();

    std::function<TransposePlan(TransposeInterval)> plan_;
    std::function<void(TransposeInterval)> apply_;
};

// Opens the dialog over `mainWindow`.
fTransposer* OpenTransposeDialog(std::function<TransposePlan(TransposeInterval)> plan,
                                 std::function<void(TransposeInterval)> apply, QWidget* mainWindow);
