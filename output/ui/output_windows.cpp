// Opening the printing and export windows.
#include "output/ui/output_windows.h"

#include "output/html_export.h"
#include "output/print_commands.h"
#include "output/ui/export_window.h"
#include "output/ui/print_preview.h"
#include "output/ui/printer_dialog.h"

void OutputWindows::Imprimer() {
    MenuImprimer(scope_, printers_);
}

void OutputWindows::ConfigurationDeLImpression() {
    fPrinter* dialog = OpenPrinterDialog(scope_, printers_, mainWindow_);
    if (AfterConfiguration) {
        dialog->AfterClose = AfterConfiguration;
    }
}

void OutputWindows::AperçuAvantImpression() {
    OpenPrintPreview(scope_, printers_, mainWindow_);
}

void OutputWindows::ExporterImage() {
    OpenExportWindow(scope_, mainWindow_);
}

void OutputWindows::ExporterPageWeb() {
    MenuExportHtml(scope_);
}
