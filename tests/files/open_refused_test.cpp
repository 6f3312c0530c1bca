// Opening what cannot be a score: a pipe, a device, a folder or a file larger than any score is refused at
// once with the usual "cannot open" message, before a byte is read.
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "files/document_file.h"
#include "files/score_file.h"
#include "support/test_app.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

struct RefusedCase {
    const char* name;
    // Makes the thing to open inside `t`'s folder (or names one of the system) and gives its path.
    QString (*make)(TestApp& t);
    const char* cause; // how the journal line starts
};

QString MakePipe(TestApp& t) {
    const QString path = t.Path(QStringLiteral("pipe.bsl"));
    mkfifo(QFile::encodeName(path).constData(), 0600);
    return path;
}

QString MakeFolder(TestApp& t) {
    const QString path = t.Path(QStringLiteral("folder.bsl"));
    QDir().mkpath(path);
    return path;
}

// A sparse file: one byte past the limit, without writing 37 MB.
QString MakeHugeFile(TestApp& t) {
    const QString path = t.Path(QStringLiteral("huge.bsl"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.resize(kLargestDocumentBytes + 1);
    }
    return path;
}

QString DevZero(TestApp&) {
    return QStringLiteral("/dev/zero");
}

QString DevUrandom(TestApp&) {
    return QStringLiteral("/dev/urandom");
}

class OpenRefusedTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(OpenRefusedTest, RefusedAtOnceWithTheOpenMessage) {
    TestApp t;
    InitialiseState(t.app, false);
    const QString path = GetParam().make(t);
    QElapsedTimer clock;
    clock.start();
    OpenScore(FilesScopeOf(t.app), path, false);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(t.prompts.Texts(),
              std::vector<QString>{QStringLiteral("Impossible d'ouvrir le fichier ") + path +
                                   QStringLiteral(". Il peut être inexistant ou en cours d'utilisation.")});
    EXPECT_TRUE(t.app.errors.Journal().startsWith(QStringLiteral("* Brisalto - ") + GetParam().cause))
        << t.app.errors.Journal().toStdString();
    EXPECT_FALSE(t.app.core.ScoreLoaded);
    EXPECT_TRUE(t.app.core.CurrentFile.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, OpenRefusedTest,
    testing::Values(RefusedCase{"Pipe", MakePipe, "Not a regular file"},
                    RefusedCase{"DevZero", DevZero, "Not a regular file"},
                    RefusedCase{"DevUrandom", DevUrandom, "Not a regular file"},
                    RefusedCase{"Folder", MakeFolder, "Is a folder, not a file"},
                    RefusedCase{"LargerThanAnyScore", MakeHugeFile, "File larger than any document"}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(OpenAcceptedTest, AFileOfTheLargestSizeIsStillRead) {
    TestApp t;
    const QString path = t.Path(QStringLiteral("largest.bsl"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(kLargestDocumentBytes));
    }
    EXPECT_TRUE(DocumentFileProblem(path).isEmpty());
}

} // namespace
