// The checks that need no window, on the real rich-text code and real folders.
#include "brisprobe/logic_checks.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(LogicChecksTest, TheRichTextRoundTripPassesWithoutAnInnerFailure) {
    int innerFailures = 0;
    EXPECT_TRUE(CheckRichText([&](const QString&, const QString&) { ++innerFailures; }));
    EXPECT_EQ(innerFailures, 0);
}

TEST(LogicChecksTest, AWritableFolderPassesAndIsLeftAsItWas) {
    QTemporaryDir folder;
    EXPECT_TRUE(CheckWritableFolder(folder.path()));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST(LogicChecksTest, AMissingFolderFails) {
    QTemporaryDir folder;
    EXPECT_FALSE(CheckWritableFolder(folder.path() + QStringLiteral("/absent")));
}

TEST(LogicChecksTest, AFileInPlaceOfTheFolderFails) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_FALSE(CheckWritableFolder(file.fileName()));
}

} // namespace
