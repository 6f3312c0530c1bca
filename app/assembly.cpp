// The assembly of an application for an entry point.
#include "app/assembly.h"

#include "app/hooks.h"

// The member app is declared before settingsFile, so its programFolder and errors are already
// built when the settings file takes them. Swapping the two declarations would hand SettingsFile
// parts that do not exist yet.
AssembledApplication::AssembledApplication(const AssemblyParts& parts, std::function<void()> settingsMissing)
    : app(parts.programFolder, parts.prompts, parts.fileDialogs),
      settingsFile(std::make_unique<SettingsFile>(SettingsPath(app.programFolder), app.errors,
                                                  std::move(settingsMissing))) {
    Connect(parts, *settingsFile);
}

AssembledApplication::AssembledApplication(const AssemblyParts& parts, SettingsSource& settings)
    : app(parts.programFolder, parts.prompts, parts.fileDialogs) {
    Connect(parts, settings);
}

void AssembledApplication::Connect(const AssemblyParts& parts, SettingsSource& settings) {
    // An empty folder keeps the value the Application constructor set, which is the program
    // folder.
    if (!parts.executableFolder.isEmpty())
        app.executableFolder = parts.executableFolder;
    app.settings.Wire(settings);
    if (parts.choosers)
        app.choosers.Wire(*parts.choosers);
    if (parts.textClipboard)
        app.textClipboard.Wire(*parts.textClipboard);
    ConnectHooks(app);
    if (parts.desktop)
        ConnectDesktopHooks(app, *parts.desktop);
    if (parts.converter) {
        // These two overrides must follow ConnectHooks, which assigns AddRecentFile and wires the
        // edit cursor itself; placed earlier, they would be overwritten.
        app.hooks.AddRecentFile = [](const QString&) {};
        app.editCursor.Unwire();
    }
}

QString SettingsPath(const QString& programFolder) {
    return programFolder + QStringLiteral("/Param.rtf");
}
