// Tests of the command line: both forms of the path, and which files open.
#include "brisforge/command_line.h"

#include "brisforge/qstring_printer.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

using namespace brisforge;

namespace {

struct LineCase {
    QStringList arguments;
    QString path;
};

class CommandLinePathTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLinePathTest, GivesThePathWithoutQuotes) {
    const LineCase& c = GetParam();
    EXPECT_EQ(CommandLinePath(CommandLineText(c.arguments)), c.path) << c.arguments.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Forms, CommandLinePathTest,
                         ::testing::Values(
                             // The registered open command's form.
                             LineCase{{"\"/home/u/Modèles/Richter.md\""}, "/home/u/Modèles/Richter.md"},
                             // A Linux desktop passes the path bare, as one argument.
                             LineCase{{"/home/u/Modèles/Richter.md"}, "/home/u/Modèles/Richter.md"},
                             LineCase{{"/home/u/Modèles/Paddy Richter.md"},
                                      "/home/u/Modèles/Paddy Richter.md"},
                             // A shell splits an unquoted path at its blank.
                             LineCase{{"Modèles/Paddy", "Richter.md"}, "Modèles/Paddy Richter.md"},
                             LineCase{{"\"Modèles/Paddy", "Richter.md\""}, "Modèles/Paddy Richter.md"},
                             // One quote on one side only is part of the name.
                             LineCase{{"\"a.md"}, "\"a.md"}, LineCase{{"x"}, "x"}, LineCase{{"\""}, "\""}),
                         [](const testing::TestParamInfo<CommandLinePathTest::ParamType>& info) {
                             return CaseName("Form", info.index,
                                             info.param.arguments.join(QStringLiteral(" ")));
                         });

TEST(CommandLineText, EmptyWhenNoArgument) {
    EXPECT_EQ(CommandLineText({}), "");
    EXPECT_EQ(CommandLineText({""}), "");
    EXPECT_EQ(CommandLinePath(""), "");
}

TEST(CommandLineText, QuotesABarePath) {
    EXPECT_EQ(CommandLineText({"/a/b.md"}), "\"/a/b.md\"");
    EXPECT_EQ(CommandLineText({"\"/a/b.md\""}), "\"/a/b.md\"");
}

TEST(IsTuningFilePath, ByItsExtension) {
    EXPECT_TRUE(IsTuningFilePath("/a/Richter.md"));
    EXPECT_TRUE(IsTuningFilePath("/a/RICHTER.MD"));
    EXPECT_FALSE(IsTuningFilePath("/a/Richter.Md"));
    EXPECT_FALSE(IsTuningFilePath("/a/Richter.mD"));
    EXPECT_FALSE(IsTuningFilePath("/a/Richter.hm2"));
    EXPECT_FALSE(IsTuningFilePath("/a/notes.cmd"));
    EXPECT_FALSE(IsTuningFilePath("/a/Richter.md.bak"));
}

} // namespace
