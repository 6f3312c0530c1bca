// The key codes of the editor's keyboard handling: keypad digits and function keys.
#include "platform/key_codes.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyCodes, OnlyTheKeypadCodesAreKeypadDigits) {
    const std::pair<int, int> cases[] = {{96, 0},   {100, 4}, {105, 9}, {95, -1},
                                         {106, -1}, {48, -1}, {57, -1}};
    for (const auto& [code, digit] : cases) {
        EXPECT_EQ(KeypadDigit(code), digit) << code;
        EXPECT_EQ(IsKeypadDigit(code), digit >= 0) << code;
    }
}

TEST(KeyCodes, FunctionKeysFollowF1) {
    EXPECT_EQ(FunctionKey(1), 112);
    EXPECT_EQ(FunctionKey(9), 120);
    EXPECT_EQ(FunctionKey(12), 123);
    EXPECT_EQ(FunctionKey(24), 135);
    EXPECT_EQ(FunctionKey(0), kKeyNone);
    EXPECT_EQ(FunctionKey(25), kKeyNone);
}

} // namespace
