// The options dialog fOptions: the tabs "Partition", "Polices", "Couleurs" and "Midi" over the display,
// font, colour and MIDI settings, written together by "Valider".
#pragma once

#include "files/options.h"
#include "files/ui/tiled_window.h"

#include <array>

class ColourBox;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

class fOptions : public TiledWindow {
public:
    fOptions(OptionsScope& scope, QWidget* mainWindow);

    // Fills the controls from the settings and shows the window (the opening steps).
    void Open();
    // What the controls hold now.
    OptionsBoxes Boxes() const;

    QTabWidget* tabOptions;
    // "Partition"
    QLineEdit* txtMargeGauche;
    QLineEdit* txtMargeDroite;
    QLineEdit* txtMargeHaut;
    QLineEdit* txtMargeBas;
    QLineEdit* txtHauteur;
    QLineEdit* txtLargeur; // hidden: setting 13
    QPushButton* cmdDéfaut;
    QCheckBox* chkNumMesures;
    QRadioButton* optDiatonique;
    QRadioButton* optChromatique;
    // "Polices": title, author and comments, harmonica used.
    std::array<QLineEdit*, 3> txtPolice{};
    std::array<QComboBox*, 3> cboTaille{};
    std::array<QPushButton*, 3> cmdModifier{};
    // "Couleurs": boxes 0..7.
    std::array<ColourBox*, 8> picCouleur{};
    // "Midi"
    QComboBox* cboPrincipal;
    QComboBox* cboAccomp;
    QSlider* sldPrincipal;
    QSlider* sldAccomp;
    QPushButton* cmdValider;
    QPushButton* cmdAnnuler;

protected:
    void Closed(bool byButton) override;

private:
    QWidget* BuildPartitionPanel();
    QWidget* BuildFontsPanel();
    QWidget* BuildColoursPanel();
    QWidget* BuildMidiPanel();
    void Fill(const OptionsBoxes& boxes);
    void Valider();
    void Modifier(FontGroup group);
    void ChooseColour(int box);

    OptionsScope scope_;
    // Set once "Valider" has applied the controls, so that the closing re-selects the note.
    bool validated_ = false;
    // RepaintOnChange as it was loaded: no control shows it.
    bool repaintOnChange_ = false;
};

// Opens fOptions over `mainWindow`, or brings the open one to the front.
fOptions* OpenOptionsWindow(OptionsScope& scope, QWidget* mainWindow);
