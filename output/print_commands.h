// The print commands: Fichier / "Imprimer", the preview's and the configuration dialog's "Imprimer", and
// the printer they print on.
#pragma once

#include "platform/printer.h"

struct OutputScope;
class SettingsSource;

// Asks "Confirmer l'impression du document en cours ?"; on Yes prints one copy.
void MenuImprimer(OutputScope& scope, PrinterService& printers);
// Prints `copies` copies on the printer chosen (ChosenPrinter). Where no printer is installed the user
// chooses a PDF file instead and is told where the document went; where several are and none is chosen
// nor the default, the user is asked to choose one and the configuration dialog opens. The sending window
// is closed before any box, and a refused or failed job is reported with the server's reason.
void PrintDocument(OutputScope& scope, PrinterService& printers, int copies);
// The PDF file offered where no printer is installed: the score file's name with ".pdf", else the title's.
QString SuggestedPdfName(OutputScope& scope);
// The printer documents go to: the one chosen in the configuration dialog while it is installed, else
// the system's default, else the only one installed; empty when none is installed or several are without
// a default and none was chosen.
QString ChosenPrinter(SettingsSource& settings, const PrinterService& printers);
// The page documents are drawn on: the chosen printer's, the PDF file's where there is none.
PageSize ChosenPageSize(SettingsSource& settings, const PrinterService& printers);
// The name of the print job: the score's title, else its file's name, else "Brisalto".
QString JobName(OutputScope& scope);
