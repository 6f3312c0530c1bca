// The options dialog wired to the application: "Préférences..." in "Affichage" and the toolbar button
// "Options" open it without blocking the main window.
#pragma once

struct Application;
class fMain;
class fOptions;

class OptionsUi {
public:
    OptionsUi(Application& app, fMain& window);
    OptionsUi(const OptionsUi&) = delete;
    OptionsUi& operator=(const OptionsUi&) = delete;

    // "Préférences...": fOptions opened over the main window, or the open one brought to the front.
    fOptions* Open();

private:
    Application& app_;
    fMain& main_;
};
