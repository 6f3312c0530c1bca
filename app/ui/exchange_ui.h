// The text-tab and MusicXML entries of the main window's menus: "Importer..." > "Tablature texte (.txt)",
// "Exporter..." > "Fichier MusicXML", and "Edition" > "Coller une tablature texte" and "Copier la tablature
// texte".
#pragma once

struct Application;
class fMain;

class ExchangeUi {
public:
    // Adds the entries to the sub-menus "Importer..." and "Exporter..." that are already there.
    ExchangeUi(Application& app, fMain& window);
};
