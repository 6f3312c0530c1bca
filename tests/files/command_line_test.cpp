// The path in a command line: quoted or bare.
#include "files/command_line.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
    const char* name;
    QString commandLine;
    QString path;
};

class CommandLinePathTest : public testing::TestWithParam<PathCase> {};

TEST_P(CommandLinePathTest, QuotesComeOffOnce) {
    EXPECT_EQ(CommandLinePath(GetParam().commandLine), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLinePathTest,
    testing::Values(PathCase{"Quoted", QStringLiteral("\"/home/u/a.bsl\""), QStringLiteral("/home/u/a.bsl")},
                    PathCase{"Bare", QStringLiteral("/home/u/a.bsl"), QStringLiteral("/home/u/a.bsl")},
                    PathCase{"BareWithBlanks", QStringLiteral("/home/u/mes partitions/a.bsl"),
                             QStringLiteral("/home/u/mes partitions/a.bsl")},
                    PathCase{"QuotedWithBlanks", QStringLiteral("\"/home/u/mes partitions/a.bsl\""),
                             QStringLiteral("/home/u/mes partitions/a.bsl")},
                    PathCase{"OpeningQuoteOnly", QStringLiteral("\"/a.bsl"), QStringLiteral("\"/a.bsl")},
                    PathCase{"LoneQuote", QStringLiteral("\""), QStringLiteral("\"")},
                    PathCase{"EmptyQuotes", QStringLiteral("\"\""), QString()}),
    [](const testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

} // namespace
