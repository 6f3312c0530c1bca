// One application assembled for an entry point (the editor, the converter, the tests, the fuzz targets):
// the application, its settings wired, and its hooks connected.
#pragma once

#include "app/application.h"
#include "files/file_types.h"
#include "files/settings_file.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

// What an entry point gives the assembly.
struct AssemblyParts {
    QString programFolder;
    Prompts& prompts;
    FileDialogs& fileDialogs;
    // The folder of the programs; empty: the program folder.
    QString executableFolder = {};
    // The user's desktop, which the file types are registered with at the first start; none registers
    // nothing.
    std::optional<DesktopPlaces> desktop = std::nullopt;
    // The font and colour choosers of the options dialog; none cancels every choice.
    Choosers* choosers = nullptr;
    // The system clipboard of the text tabs; none pastes nothing.
    TextClipboard* textClipboard = nullptr;
    // The converter: the scores it reads and writes leave the editor's recent files alone, and with no
    // window the score drawn is never selected in, the cursor staying where the reset left it.
    bool converter = false;
};

class AssembledApplication {
public:
    // Over the settings file of the program folder; `settingsMissing` runs after the message saying it
    // cannot be read.
    AssembledApplication(const AssemblyParts& parts, std::function<void()> settingsMissing);
    // Over settings the entry point holds itself (the fuzz targets' fixed values).
    AssembledApplication(const AssemblyParts& parts, SettingsSource& settings);
    AssembledApplication(const AssembledApplication&) = delete;
    AssembledApplication& operator=(const AssembledApplication&) = delete;

    Application app;
    // The settings file of the program folder, when the application reads one.
    std::unique_ptr<SettingsFile> settingsFile;

private:
    void Connect(const AssemblyParts& parts, SettingsSource& settings);
};

// The settings file of a program folder.
QString SettingsPath(const QString& programFolder);
