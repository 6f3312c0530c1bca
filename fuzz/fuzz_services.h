// The platform services of the fuzz targets: no question is waited for, no dialog opens, and the settings
// are the few values the reading and drawing of a score need.
#pragma once

#include "core/settings_source.h"
#include "platform/file_dialogs.h"
#include "platform/prompts.h"

class SilentPrompts : public Prompts {
public:
    int Ask(const QString&, const QString&, PromptButtons, PromptIcon) override { return AnswerOk; }
    void Beep() override {}
};

class NoFileDialogs : public FileDialogs {
public:
    QString AskOpenFile(const FileDialogRequest&) override { return QString(); }
    QString AskSaveFile(const FileDialogRequest&) override { return QString(); }
};

class FixedSettings : public SettingsSource {
public:
    LooseValue ExtractParamètre(int index) override {
        return index == DefaultBeatWidth ? LooseValue::Text(QStringLiteral("150"))
                                         : LooseValue::Text(QString());
    }
    void ChangeParamètre(int, const QString&) override {}
};
