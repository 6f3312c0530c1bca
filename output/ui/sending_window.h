// The window fEnvoiPrinter: "Envoi des données à l'imprimante...", closing itself after 4 seconds.
#pragma once

#include "files/ui/tiled_window.h"

#include <QTimer>

class QLabel;
struct CoreState;

class fEnvoiPrinter : public TiledWindow {
public:
    fEnvoiPrinter(CoreState& core, QWidget* mainWindow);

    // Shows the window above the others and starts its 4-second close.
    void Open();
    void SetText(const QString& text);

    QLabel* lblEnvoi;
    QTimer tmrFermer;

protected:
    void Closed(bool) override {}

private:
    CoreState& core_;
};
