// The model window fModèles: the grid of the model's 17 notes by 3 forms, its boxes and its buttons.
#pragma once

#include "models/model_scope.h"

#include "files/ui/tiled_window.h"

#include <QColor>
#include <array>
#include <functional>

class ArrowBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class fModèles : public TiledWindow {
public:
    fModèles(ModelWindowScope scope, QWidget* mainWindow);

    // The colours of the grid: the selected cell, an arrow box of a bent note.
    static const QColor kSelectedColor;
    static const QColor kBendColor;

    void SelectModelCell(int note, int row);
    void RefreshModelGrid();
    // The steps of the one-shot timer 100 ms after loading: the first cell selected, the grid filled.
    void FinishLoading();

    // The buttons' commands.
    void Nouveau();
    void Ouvrir();
    void Enregistrer();
    void AssistantDeCréation();
    void Fermer();

    // The holes box and the arrow box of a cell; row 1 natural, 2 sharp, 3 flat.
    QLineEdit* HolesBox(int note, int row) const { return holes_[row - 1][note]; }
    ArrowBox* ArrowBoxAt(int note, int row) const { return arrows_[row - 1][note]; }
    QColor HolesBoxColor(int note, int row) const;

    // Runs the creation wizard and returns once it has closed; none set leaves the button without effect.
    std::function<void()> RunWizard;

    QLineEdit* txtNom;
    QLineEdit* txtTonalité;
    QLineEdit* txtNbTrous;
    QLabel* lblNom;
    QLabel* lblArm;
    QCheckBox* chkTirer;
    QPushButton* cmdNouveau;
    QPushButton* cmdOuvrirModèle;
    QPushButton* cmdEnregistrer;
    QPushButton* cmdAssistant;
    QPushButton* cmdFermer;
    std::array<QLabel*, 17> lblNote{};

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Closed(bool byButton) override;

private:
    void BuildGrid();
    void BuildBoxes();
    void BuildButtons();
    void HolesEdited(int note, int row, const QString& text);
    void ArrowClicked(int note, int row);
    void BendReleased();
    void MoveByKey(int key, int note, int row);
    void ShowCurrentNote(int note, int row);
    // The cell a grid box stands for, or false for any other widget.
    bool CellOf(QObject* box, int& note, int& row) const;
    // A place in design twips on the window, drawn for its font.
    QRect TwipsRect(int x, int y, int width, int height) const;
    int Px(int twips) const;

    ModelWindowScope scope_;
    double scale_;
    std::array<std::array<QLineEdit*, 17>, 3> holes_{};
    std::array<std::array<ArrowBox*, 17>, 3> arrows_{};
    QTimer* loadTimer_;
    // Set while the boxes are filled from the model, so that filling them is not taken for an edit.
    bool filling_ = false;
};
