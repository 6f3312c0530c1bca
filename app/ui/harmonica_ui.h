// The virtual harmonica wired to the application: "Harmonica virtuel" (Ctrl+H) in "Affichage", the
// window opened again at start-up when setting 46 says so, and the marker following the cursor and the
// playback.
#pragma once

#include "editor/ui/harmonica_window.h"
#include "editor/virtual_harmonica.h"

#include <QPointer>

struct Application;
class fMain;

class HarmonicaUi : public HarmonicaHost {
public:
    HarmonicaUi(Application& app, fMain& window);
    ~HarmonicaUi() override;
    HarmonicaUi(const HarmonicaUi&) = delete;
    HarmonicaUi& operator=(const HarmonicaUi&) = delete;

    // "Harmonica virtuel": the window loaded (once) and shown at its place.
    void Open(bool atStartup);
    fHarmo* Window() const { return window_; }

    // HarmonicaHost
    bool Playing() const override;
    bool ScoreLoaded() const override;
    void CommitEnteredNote() override;

private:
    Application& app_;
    fMain& main_;
    QPointer<fHarmo> window_;
};
