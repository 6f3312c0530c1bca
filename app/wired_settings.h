// The settings as whatever the application has wired at the moment of each call, for what is built once.
#pragma once

#include "app/wired.h"
#include "core/settings_source.h"

class WiredSettings final : public SettingsSource {
public:
    explicit WiredSettings(const Wired<SettingsSource>& slot) : slot_(slot) {}

    LooseValue ExtractParamètre(int index) override { return slot_->ExtractParamètre(index); }
    void ChangeParamètre(int index, const QString& value) override { slot_->ChangeParamètre(index, value); }
    QString ExtraParamètre(int index) override { return slot_->ExtraParamètre(index); }
    bool ReplaceAllParamètres(const QStringList& fields, QString& error) override {
        return slot_->ReplaceAllParamètres(fields, error);
    }

private:
    const Wired<SettingsSource>& slot_;
};
