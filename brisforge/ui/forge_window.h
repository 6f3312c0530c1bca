// Brisforge's main window: the tuning's properties, the harmonica drawing and the command buttons.
#pragma once

#include "brisforge/forge_state.h"
#include "brisforge/ui/twips.h"

#include <QStringList>
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace brisforge {

class HarmonicaView;
class NoteChooser;

class ForgeWindow : public QWidget {
    Q_OBJECT
public:
    // `arguments` are the program's command-line arguments, read once shortly after the window opens.
    ForgeWindow(ForgeServices& services, NoteChooser& chooser, QStringList arguments,
                QWidget* parent = nullptr);

    // Paints the harmonica for the hole count, fills the labels under the key shown and fits the window.
    void DrawTuning();
    // The one-shot read of the command line (run by the start-up timer).
    void ReadCommandLine();

    const ForgeState& State() const { return state_; }
    HarmonicaView& Harmo() { return *pctHarmo_; }
    QLineEdit& NameBox() { return *txtAccordage_; }
    QComboBox& KeyBox() { return *cmbTona_; }
    QLineEdit& HoleCountBox() { return *txtNbTrous_; }
    // "Nouveau", "Ouvrir", "Enregistrer", "Aide/Conseils", "Fermer" by their text.
    QPushButton& Button(const QString& text);
    // How many times the design's size the window is drawn, for its font.
    double Scale() const { return scale_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildProperties();
    void BuildButtons();
    void PlaceButtons();
    void EditNote(int hole, int note);
    void OpenFile();
    void ShowHelp();
    int Px(int twips) const { return brisforge::Px(twips, scale_); }
    // The narrowest the window may be for its caption and its buttons to show whole, in design twips.
    int NarrowestWidth() const;

    ForgeServices& services_;
    NoteChooser& chooser_;
    QStringList arguments_;
    ForgeState state_;
    double scale_;
    int widthTwips_;
    int buttonWidthTwips_ = 0;

    QGroupBox* properties_ = nullptr;
    QLineEdit* txtAccordage_ = nullptr;
    QComboBox* cmbTona_ = nullptr;
    QLineEdit* txtNbTrous_ = nullptr;
    HarmonicaView* pctHarmo_ = nullptr;
    QList<QPushButton*> buttons_;
};

} // namespace brisforge
