// The print configuration dialog fPrinter: print margins, quality, footer parts, printer and copies.
#pragma once

#include "files/ui/tiled_window.h"
#include "output/output_scope.h"
#include "output/printer_settings.h"
#include "platform/printer.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class fPrinter : public TiledWindow {
public:
    fPrinter(OutputScope scope, PrinterService& printers, QWidget* mainWindow);

    // Loads the boxes from the settings and shows the window.
    void Open();
    PrinterDialogValues Values() const;

    QLineEdit* txtHaut;
    QLineEdit* txtBas;
    QLineEdit* txtGauche;
    QLineEdit* txtDroite;
    QComboBox* cmbQualité;
    QCheckBox* chkTitre;
    QCheckBox* chkAuteur;
    QCheckBox* chkPage;
    // The system's printers, the default first.
    QComboBox* cmbImprimante;
    QLineEdit* txtCopies;
    QPushButton* cmdValider;
    QPushButton* cmdAnnuler;
    QPushButton* cmdImprimer;

protected:
    void Closed(bool byButton) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowPrinters();
    void Valider();
    void Imprimer();

    OutputScope scope_;
    PrinterService& printers_;
};

// Opens fPrinter over `mainWindow`, or brings the open one to the front.
fPrinter* OpenPrinterDialog(OutputScope scope, PrinterService& printers, QWidget* mainWindow);
