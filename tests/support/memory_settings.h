// A SettingsSource holding the settings in memory, for tests that need no settings file.
#pragma once

#include "core/settings_source.h"

#include <QString>
#include <array>
#include <vector>

class MemorySettings : public SettingsSource {
public:
    // Every value empty.
    MemorySettings() = default;
    // Plausible values for a delivered program: display defaults, "OK" markers, "Faux" switches.
    static MemorySettings WithDefaults();

    // An index outside 0..49 gives the number 0, as a failed read does.
    LooseValue ExtractParamètre(int index) override;
    void ChangeParamètre(int index, const QString& value) override;

    // Sets a value without counting it as a change.
    void Set(int index, const QString& value);
    QString Value(int index) const;

    int Reads() const { return reads_; }
    // The indexes changed with ChangeParamètre, in order.
    const std::vector<int>& Changes() const { return changes_; }

private:
    std::array<QString, kWrittenSettingCount> values_;
    int reads_ = 0;
    std::vector<int> changes_;
};
