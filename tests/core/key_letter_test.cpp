// The rank of a staff position's letter in the orders of sharps and flats.
#include "core/score.h"

#include <gtest/gtest.h>

namespace {

// The letter of a staff position: D at 1, descending one letter a step with period 7.
char LetterOfPosition(int position) {
    static const char kDescendingFromD[] = "DCBAGFE";
    return kDescendingFromD[(position - 1) % 7];
}

int RankIn(const char* order, char letter) {
    for (int i = 0; order[i] != '\0'; ++i) {
        if (order[i] == letter) {
            return i + 1;
        }
    }
    return 0;
}

TEST(KeyLetterIndex, FollowsTheLetterOfEveryPosition) {
    for (int position = 1; position <= 22; ++position) {
        const char letter = LetterOfPosition(position);
        EXPECT_EQ(KeyLetterIndex(position, 1), RankIn("FCGDAEB", letter)) << position;
        EXPECT_EQ(KeyLetterIndex(position, 2), RankIn("BEADGCF", letter)) << position;
    }
}

TEST(KeyLetterIndex, KnownPlacesOfTheStaff) {
    EXPECT_EQ(KeyLetterIndex(6, 1), 1) << "F, top line, first sharp";
    EXPECT_EQ(KeyLetterIndex(13, 1), 1) << "F, first space";
    EXPECT_EQ(KeyLetterIndex(10, 2), 1) << "B, middle line, first flat";
    EXPECT_EQ(KeyLetterIndex(9, 1), 2) << "C, second sharp";
    EXPECT_EQ(KeyLetterIndex(7, 2), 2) << "E, second flat";
}

TEST(KeyLetterIndex, OutsideThePositionsOrOrdersIsEmpty) {
    const std::pair<int, int> cases[] = {{23, 1},  {23, 2}, {0, 1}, {0, 2}, {-6, 1},
                                         {100, 2}, {6, 0},  {6, 3}, {6, -1}};
    for (const auto& [position, order] : cases) {
        EXPECT_EQ(KeyLetterIndex(position, order), 0) << position << " " << order;
    }
}

} // namespace
