// The printing and export commands of the main window: the menu entries and the toolbar button call
// these, over the system's printers and the application's scope.
#pragma once

#include "output/output_scope.h"
#include "platform/printer.h"

#include <functional>

class QWidget;

class OutputWindows {
public:
    // `printers` is the system's print service (or a fake in tests).
    OutputWindows(OutputScope scope, PrinterService& printers, QWidget* mainWindow)
        : scope_(scope), printers_(printers), mainWindow_(mainWindow) {}

    // Fichier / "Imprimer" and the toolbar's "Imprimer".
    void Imprimer();
    // Fichier / "Configuration de l'impression...".
    void ConfigurationDeLImpression();
    // Fichier / "Aperçu avant impression...".
    void AperçuAvantImpression();
    // Fichier / "Exporter..." / "Fichier image (.bmp)".
    void ExporterImage();
    // Fichier / "Exporter..." / "Page web (.htm)".
    void ExporterPageWeb();

    // Runs when the configuration dialog closes (the edit box's blink timer starts again).
    std::function<void()> AfterConfiguration;

private:
    OutputScope scope_;
    PrinterService& printers_;
    QWidget* mainWindow_;
};
