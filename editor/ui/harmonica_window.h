// The virtual harmonica fHarmo: a tool window drawing a diatonic harmonica whose holes show the note
// under the cursor and enter a hole and breath on a click.
#pragma once

#include "editor/virtual_harmonica.h"

#include <QWidget>
#include <array>

class QLabel;
class QScrollBar;
class QTimer;
class HarmonicaMarker;

class fHarmo : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHoleBoxes = kMaximumHoles + 1;

    // Loads the window: HarmoShown and setting 46 become true; 100 ms later it lays out 10 holes.
    fHarmo(QWidget* mainWindow, HarmonicaScope scope);
    ~fHarmo() override;

    // "Harmonica virtuel": above all windows at 400, 100 (pixels), shown. At start-up the program places it
    // near the lower right corner of the screen instead (PlaceAtStartup).
    void Open();
    void PlaceAtStartup();

    void ShowHoleOnHarmonica(int hole, int breath, bool bend);
    void DrawHarmonica();

    const HarmonicaState& State() const { return state_; }

    QWidget* pctHarmo;
    QLabel* imgDebut;
    QLabel* imgFin;
    std::array<QWidget*, kHoleBoxes> pctTrou{};
    HarmonicaMarker* pctSelect;
    QScrollBar* scrTrous;
    QLabel* Label;
    QTimer* Timer;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void HoleCountChanged(int value);
    void Pointed(int box, int y);
    void MarkerClicked();
    void Resize();

    HarmonicaScope scope_;
    HarmonicaState state_;
    bool closed_ = false;
};
