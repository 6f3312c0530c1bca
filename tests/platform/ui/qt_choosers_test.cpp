// The font chooser as built, without showing it, and the colours of the settings as Qt colours.
#include "platform/qt/qt_choosers.h"
#include "support/case_name.h"

#include <QFontDatabase>
#include <QFontDialog>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

struct ColourCase {
    const char* name;
    int32_t setting; // 0x00BBGGRR
    QColor colour;
};

class SettingColourTest : public testing::TestWithParam<ColourCase> {};

TEST_P(SettingColourTest, ReadsBlueGreenRedFromTheHighByteDownAndBack) {
    EXPECT_EQ(ColourOfSetting(GetParam().setting), GetParam().colour);
    EXPECT_EQ(SettingOfColour(GetParam().colour), GetParam().setting);
}

INSTANTIATE_TEST_SUITE_P(Colours, SettingColourTest,
                         testing::Values(ColourCase{"Red", 0x0000FF, QColor(255, 0, 0)},
                                         ColourCase{"Green", 0x00FF00, QColor(0, 255, 0)},
                                         ColourCase{"Blue", 0xFF0000, QColor(0, 0, 255)},
                                         ColourCase{"Mixed", 0x123456, QColor(0x56, 0x34, 0x12)},
                                         ColourCase{"Black", 0, QColor(0, 0, 0)}),
                         [](const testing::TestParamInfo<ColourCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(FontChooserWindowTest, StartsFromTheGivenColourAndGivesTheChosenFaceSizeAndColour) {
    FontChooserWindow window(nullptr, ColourOfSetting(0x808080));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Police"));
    EXPECT_EQ(window.Colour(), QColor(0x80, 0x80, 0x80));
    EXPECT_TRUE(window.fonts->testOption(QFontDialog::NoButtons));
    EXPECT_FALSE(window.fonts->isSizeGripEnabled());
    const QString family = QFontDatabase::families().value(0);
    ASSERT_FALSE(family.isEmpty());
    QFont font(family);
    font.setPointSize(14);
    window.fonts->setCurrentFont(font);
    window.SetColour(QColor(0, 0, 255));
    FontDialogValues values;
    values.FontDialogColor = 0x808080;
    TakeFontChoice(window, values);
    EXPECT_EQ(values.FontDialogResultName, family);
    EXPECT_EQ(values.FontDialogResultSize, 14);
    EXPECT_EQ(values.FontDialogResultColor, 0xFF0000);
    EXPECT_EQ(values.FontDialogColor, 0x808080);
}

} // namespace
