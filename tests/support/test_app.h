// A whole application over a temporary program folder, wired as the program wires it: a copy of the
// delivered Param.rtf, the real settings file on it, scripted prompts and file dialogs, and a recording
// main window.
#pragma once

#include "app/assembly.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_main_view.h"
#include "support/fake_prompts.h"
#include "support/qt_print.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <memory>

class TestApp {
public:
    TestApp();
    // The program folder made inside `parent` (a full disk's, say) instead of the system's temporary folder.
    explicit TestApp(const QString& parent);

    // A path inside the program folder.
    QString Path(const QString& name) const;
    QString SettingsPath() const { return Path(QStringLiteral("Param.rtf")); }
    // Writes raw bytes to a file of the program folder and gives its path.
    QString WriteFile(const QString& name, const QByteArray& bytes) const;
    QByteArray ReadFile(const QString& path) const;
    // Replaces the settings file by one whose text is `text`.
    void WriteSettingsText(const QString& text) const;

    QTemporaryDir folder;
    FakePrompts prompts;
    FakeFileDialogs fileDialogs;
    FakeMainView view;
    int endProgramCalls = 0;

private:
    // The delivered settings copied into the folder before the settings file reads them.
    bool copiedSettings_;
    AssembledApplication assembled_;

public:
    Application& app;
    SettingsFile& settings;
};
