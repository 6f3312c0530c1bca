// The model creation wizard fCreaMod: tuning, key and hole count, the drawing of the tuning, the
// reference note and its hole, "Annuler" and "Créer le modèle".
#pragma once

#include "models/model_scope.h"

#include "files/ui/tiled_window.h"
#include "models/tuning_drawing.h"
#include "models/wizard.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// The harmonica drawn from the positions DrawTuning gives: its ends, its holes and the note names.
class TuningView : public QWidget {
    Q_OBJECT
public:
    explicit TuningView(QWidget* parent);
    // Places the harmonica and the note labels of the holes drawn; the labels of the other holes hide.
    void SetDrawing(const TuningDrawing& drawing);
    const TuningDrawing& Drawing() const { return drawing_; }
    // The label of note 1..6 (lblSbb, lblSb, lblS, lblA, lblAb, lblAbb) of hole 1..25.
    QLabel* Label(int note, int hole) const { return labels_[note - 1][hole - 1]; }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TuningDrawing drawing_;
    std::array<std::array<QLabel*, kTuningHoleCount>, kTuningNotesPerHole> labels_;
};

// The small staff of the reference note.
class ReferenceStaff : public QWidget {
public:
    ReferenceStaff(DrawingScope scope, QWidget* parent);
    void SetReference(int R);
    int Reference() const { return R_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DrawingScope scope_;
    int R_ = 8;
};

class fCreaMod : public TiledWindow {
    Q_OBJECT
public:
    fCreaMod(ModelWizardScope scope, QWidget* mainWindow);

    // Shows the window at the system's default place and refreshes it from the folder "Modèles".
    void Open();
    // RefreshWizard and DrawTuning from what the boxes hold.
    void Refresh();

    QComboBox* cmbAccordage;
    QComboBox* cmbTona;
    QLineEdit* txtNbTrous;
    TuningView* pctHarmo;
    ReferenceStaff* pctNRefer;
    QScrollBar* scrNRefer;
    QLabel* lblNRefer;
    QComboBox* cmbNoteRefer;
    QPushButton* cmdAnnuler;
    QPushButton* cmdCreer;

    const WizardState& State() const { return state_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Closed(bool byButton) override;

private:
    void BuildProperties();
    void BuildReference();
    WizardBoxes Boxes() const;
    void ShowBoxes(const WizardBoxes& boxes);
    void ApplyDrawing();
    void CreateModel();

    ModelWizardScope scope_;
    WizardState state_;
    QStringList tunings_;
    bool refreshing_ = false;
    bool built_ = false;
};

// Opens the wizard and lets events run until it has closed; SaveCancelled is 0 when it built its model,
// -1 when it was cancelled.
void RunModelWizard(ModelWizardScope& scope, QWidget* mainWindow);
