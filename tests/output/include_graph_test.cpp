// Printing and export stand below the composition root: nothing in output/ reaches the application
// object, and the logic includes only the core, the platform, the drawing and its own headers.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

namespace {

struct FolderCase {
    const char* name;
    QString folder;
    QStringList allowedRoots; // empty: any folder but app/
};

// The quoted includes of every .h and .cpp directly in `folder`, as "file: included".
QStringList QuotedIncludes(const QString& folder) {
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    QStringList found;
    const QDir dir(QStringLiteral(BRIS_SOURCE_DIR "/") + folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            found << name + QStringLiteral(": unreadable");
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        for (auto it = include.globalMatch(text); it.hasNext();) {
            found << name + QStringLiteral(": ") + it.next().captured(1);
        }
        if (text.contains(QStringLiteral("Application&"))) {
            found << name + QStringLiteral(": takes Application&");
        }
    }
    return found;
}

bool Allowed(const QString& included, const QStringList& roots) {
    if (included.startsWith(QStringLiteral("app/")) || included.startsWith(QStringLiteral("takes "))) {
        return false;
    }
    if (roots.isEmpty()) {
        return true;
    }
    for (const QString& root : roots) {
        if (included.startsWith(root) && !included.contains(QStringLiteral("/ui/")) &&
            !included.startsWith(QStringLiteral("platform/qt/")) &&
            !included.startsWith(QStringLiteral("platform/paint/"))) {
            return true;
        }
    }
    return false;
}

class OutputIncludeTest : public testing::TestWithParam<FolderCase> {};

TEST_P(OutputIncludeTest, ReachesNeitherTheApplicationNorTheWidgetsFromTheLogic) {
    const FolderCase& c = GetParam();
    const QStringList includes = QuotedIncludes(c.folder);
    ASSERT_FALSE(includes.isEmpty()) << c.folder.toStdString();
    for (const QString& line : includes) {
        const QString included = line.section(QStringLiteral(": "), 1);
        EXPECT_TRUE(Allowed(included, c.allowedRoots)) << (c.folder + u'/' + line).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, OutputIncludeTest,
                         testing::Values(FolderCase{"Logic",
                                                    QStringLiteral("output"),
                                                    {QStringLiteral("core/"), QStringLiteral("platform/"),
                                                     QStringLiteral("render/"), QStringLiteral("output/")}},
                                         FolderCase{"Widgets", QStringLiteral("output/ui"), {}}),
                         [](const testing::TestParamInfo<FolderCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
