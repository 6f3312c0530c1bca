// The values of the print configuration dialog fPrinter, read from and written to the settings.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class SettingsSource;

struct PrinterDialogValues {
    QString top;     // "Marge en haut :"
    QString bottom;  // "Marge en bas :"
    QString left;    // "Marge à gauche :"
    QString right;   // "Marge à droite :"
    QString quality; // the entry shown in "Qualité :"
    QString printer; // the printer chosen; empty: none chosen (the system's default is used)
    bool title = false;
    bool author = false;
    bool page = false;
};

// The entries of "Qualité :", for -1, -2, -3 and -4.
const QStringList& QualityEntries();
// The entry of a print quality; "Résolution moyenne" for a value that is not -1 .. -4.
QString QualityEntry(int quality);
// The print quality of an entry's text; -3 when it matches none.
int QualityOfEntry(const QString& text);

// The dialog as it opens.
PrinterDialogValues LoadPrinterDialog(SettingsSource& settings);
// "Valider": the quality, the four margins as typed, the three footer switches and, when one is chosen,
// the printer.
void SavePrinterDialog(SettingsSource& settings, const PrinterDialogValues& values);
// The number in "Copies :", or nothing when it is not a whole number.
std::optional<int> CopiesOf(const QString& text);
