// The print configuration's values: the quality entries both ways, the margins as typed, the footer
// switches, the copies.
#include "output/printer_settings.h"
#include "support/memory_settings.h"

#include <gtest/gtest.h>

namespace {

struct QualityCase {
    const char* name;
    int quality;
    const char* entry;
};

class QualityEntries : public ::testing::TestWithParam<QualityCase> {};

TEST_P(QualityEntries, MatchTheQualityBothWays) {
    EXPECT_EQ(QualityEntry(GetParam().quality), QString::fromUtf8(GetParam().entry));
    if (GetParam().quality >= -4 && GetParam().quality <= -1) {
        EXPECT_EQ(QualityOfEntry(QString::fromUtf8(GetParam().entry)), GetParam().quality);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, QualityEntries,
                         ::testing::Values(QualityCase{"Draft", -1, "Broullion"},
                                           QualityCase{"Low", -2, "Basse résolution"},
                                           QualityCase{"Medium", -3, "Résolution moyenne"},
                                           QualityCase{"High", -4, "Haute résolution"},
                                           QualityCase{"OtherShowsMedium", 7, "Résolution moyenne"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QualityOfEntry, UnknownTextIsMedium) {
    EXPECT_EQ(QualityOfEntry(QStringLiteral("Photo")), -3);
}

TEST(PrinterDialog, SavedDraftOpensAsDraftWithTheMarginsAsTyped) {
    MemorySettings settings = MemorySettings::WithDefaults();
    PrinterDialogValues values = LoadPrinterDialog(settings);
    EXPECT_EQ(values.quality, QStringLiteral("Haute résolution"));
    EXPECT_TRUE(values.title && values.author && values.page);
    values.quality = QStringLiteral("Broullion");
    values.top = QStringLiteral("1200");
    values.bottom = QStringLiteral("900");
    values.left = QStringLiteral("abc");
    values.right = QStringLiteral("700");
    values.author = false;
    SavePrinterDialog(settings, values);
    EXPECT_EQ(settings.Value(PrintQuality), QStringLiteral("-1"));
    EXPECT_EQ(settings.Value(PrintTopMargin), QStringLiteral("1200"));
    EXPECT_EQ(settings.Value(PrintBottomMargin), QStringLiteral("900"));
    EXPECT_EQ(settings.Value(PrintLeftMargin), QStringLiteral("abc"));
    EXPECT_EQ(settings.Value(PrintRightMargin), QStringLiteral("700"));
    EXPECT_EQ(settings.Value(PrintFooterAuthor), QStringLiteral("Faux"));
    EXPECT_EQ(settings.Value(PrintFooterTitle), QStringLiteral("Vrai"));
    const PrinterDialogValues reopened = LoadPrinterDialog(settings);
    EXPECT_EQ(reopened.quality, QStringLiteral("Broullion"));
    EXPECT_FALSE(reopened.author);
}

TEST(PrinterDialog, FooterSwitchOtherThanVraiIsOff) {
    MemorySettings settings = MemorySettings::WithDefaults();
    settings.Set(PrintFooterTitle, QStringLiteral("vrai"));
    settings.Set(PrintFooterPage, QStringLiteral("-1"));
    const PrinterDialogValues values = LoadPrinterDialog(settings);
    EXPECT_FALSE(values.title);
    EXPECT_FALSE(values.page);
    EXPECT_TRUE(values.author);
}

TEST(CopiesOf, TakesWholeNumbersOnly) {
    EXPECT_EQ(CopiesOf(QStringLiteral("2")), 2);
    EXPECT_EQ(CopiesOf(QStringLiteral(" 3 ")), 3);
    EXPECT_EQ(CopiesOf(QStringLiteral("deux")), std::nullopt);
    EXPECT_EQ(CopiesOf(QString()), std::nullopt);
}

} // namespace
