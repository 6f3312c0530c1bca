// The quick-open pane wired to the application: "Ouverture rapide" (Ctrl+R) in "Affichage" shows and hides
// it, a clicked file opens as "Ouvrir" would open it.
#pragma once

struct Application;
class fMain;
class QuickOpenPane;

class QuickOpenUi {
public:
    QuickOpenUi(Application& app, fMain& window);
    ~QuickOpenUi();
    QuickOpenUi(const QuickOpenUi&) = delete;
    QuickOpenUi& operator=(const QuickOpenUi&) = delete;

    // "Ouverture rapide": shows the pane when hidden, hides it when shown.
    void Toggle();
    QuickOpenPane* Pane() const { return pane_; }

private:
    Application& app_;
    fMain& window_;
    QuickOpenPane* pane_;
};
