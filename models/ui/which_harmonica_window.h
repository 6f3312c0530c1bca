// The window "Quel harmonica ?": the harmonicas that play the open score, best first, and the choice of one.
#pragma once

#include "files/ui/tiled_window.h"
#include "models/harmonica_ranking.h"

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

class fQuelHarmonica : public TiledWindow {
public:
    // `scoreKey` names the key signature the positions count from; `choose` runs with the row chosen
    // ("Choisir" or a double click), after the window has closed.
    fQuelHarmonica(std::vector<HarmonicaFit> fits, const QString& scoreKey,
                   std::function<void(const HarmonicaFit&)> choose, QWidget* parent);

    QLabel* lblRanking;
    QTableWidget* grdHarmonicas;
    QPushButton* cmdChoisir;
    QPushButton* cmdFermer;

protected:
    void Closed(bool byButton) override;

private:
    void Fill();
    void Choose();

    std::vector<HarmonicaFit> fits_;
    std::function<void(const HarmonicaFit&)> choose_;
};

// Opens the window over `mainWindow` (the one already open is closed first).
fQuelHarmonica* OpenWhichHarmonica(std::vector<HarmonicaFit> fits, const QString& scoreKey,
                                   std::function<void(const HarmonicaFit&)> choose, QWidget* mainWindow);
