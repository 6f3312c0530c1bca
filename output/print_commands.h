// The print commands: Fichier / "Imprimer", the preview's and the configuration dialog's "Imprimer".
#pragma once

#include "platform/printer.h"

struct OutputScope;

// Asks "Confirmer l'impression du document en cours ?"; on Yes prints one copy.
void MenuImprimer(OutputScope& scope, PrinterService& printers);
// Prints `copies` copies on the system's default printer. Where no printer is installed the user chooses
// a PDF file instead and is told where the document went. Failures are reported.
void PrintDocument(OutputScope& scope, PrinterService& printers, int copies);
// The PDF file offered where no printer is installed: the score file's name with ".pdf", else the title's.
QString SuggestedPdfName(const OutputScope& scope);
