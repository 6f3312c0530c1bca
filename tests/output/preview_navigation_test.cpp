// The preview's page moves, label and scroll ranges.
#include "output/preview_navigation.h"

#include <gtest/gtest.h>

namespace {

TEST(PreviewPages, ThreePagesFromFirstToLast) {
    PreviewPages pages{1, 3};
    EXPECT_EQ(pages.Label(), QStringLiteral("Page 1 / 3"));
    EXPECT_FALSE(pages.PreviousEnabled());
    EXPECT_TRUE(pages.NextEnabled());
    pages.Next();
    pages.Next();
    EXPECT_EQ(pages.Label(), QStringLiteral("Page 3 / 3"));
    EXPECT_FALSE(pages.NextEnabled());
    EXPECT_TRUE(pages.PreviousEnabled());
    pages.Next();
    EXPECT_EQ(pages.current, 3);
    pages.Previous();
    pages.Previous();
    pages.Previous();
    EXPECT_EQ(pages.current, 1);
}

TEST(PreviewScroll, RangesAndOffsetsFollowThePage) {
    // A4: 16838 / 2 / 500 + 3 = 19.8 and 11906 / 2 / 500 + 3 = 14.9.
    EXPECT_EQ(PreviewScrollMaximum(16838), 20);
    EXPECT_EQ(PreviewScrollMaximum(11906), 15);
    EXPECT_EQ(PreviewPageOffset(0), 100);
    EXPECT_EQ(PreviewPageOffset(3), -1400);
}

} // namespace
