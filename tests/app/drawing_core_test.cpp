// The application's drawing parts, made once with the application, against the settings wired later.
#include "app/application.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_prompts.h"
#include "support/memory_settings.h"

#include <gtest/gtest.h>

namespace {

// Checks that a settings reference taken before anything is wired follows each later wiring. Reads
// go from a failed read to the first store, then the second, then back to a failed read after
// Unwire, so the reference must not hold on to a store. The last check finds one change in the
// first store: neither the rewiring nor the unwiring wrote to it.
TEST(ApplicationDrawingTest, ReadsAndWritesTheSettingsWiredAtEachCall) {
    FakePrompts prompts;
    FakeFileDialogs fileDialogs;
    Application app(QString(), prompts, fileDialogs);
    SettingsSource& drawn = app.drawing.settings;
    EXPECT_FALSE(drawn.ExtractParamètre(ShowBarNumbersSetting).IsText()) << "nothing wired: a failed read";

    MemorySettings first;
    first.Set(ShowBarNumbersSetting, QStringLiteral("Vrai"));
    app.settings.Wire(first);
    EXPECT_EQ(drawn.ExtractParamètre(ShowBarNumbersSetting).ToText(), QStringLiteral("Vrai"));
    drawn.ChangeParamètre(LineHeightSetting, QStringLiteral("300"));
    EXPECT_EQ(first.Changes(), std::vector<int>{LineHeightSetting});

    MemorySettings second;
    second.Set(ShowBarNumbersSetting, QStringLiteral("Faux"));
    app.settings.Wire(second);
    EXPECT_EQ(drawn.ExtractParamètre(ShowBarNumbersSetting).ToText(), QStringLiteral("Faux"));

    app.settings.Unwire();
    EXPECT_FALSE(drawn.ExtractParamètre(ShowBarNumbersSetting).IsText());
    EXPECT_EQ(first.Changes().size(), 1U);
}

} // namespace
