// A model saved where the disk takes no more bytes: the previous .hm2 stays byte for byte and the
// journal keeps the system's cause.
#include "app/models_scope_of.h"
#include "models/model.h"
#include "support/failing_disk.h"
#include "support/test_app.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(ModelWriteFailureTest, AChildWhoseFilesCannotGrowKeepsThePreviousModel) {
    TestApp t;
    const QString path = t.WriteFile(QStringLiteral("old.hm2"), QByteArrayLiteral("previous model"));
    t.fileDialogs.saveAnswers = {path};
    const ChildOutcome child = RunWhereFilesCannotGrow([&] {
        const bool saved = SaveModelFromDialog(ModelScopeOf(t.app), QStringLiteral("n¤k¤10¤"));
        return (t.app.errors.Journal() + (saved ? "saved" : "not saved")).toUtf8();
    });
    ASSERT_TRUE(child.exited);
    EXPECT_EQ(QString::fromUtf8(child.report), QStringLiteral("* Brisalto - File too large\r\nnot saved"));
    EXPECT_EQ(t.ReadFile(path), QByteArrayLiteral("previous model"));
}

TEST(ModelWriteFailureTest, AFullDiskKeepsThePreviousModelAndShowsTheMessage) {
    FullFileSystem disk;
    if (!disk.Mounted()) {
        GTEST_SKIP() << "mounting a tmpfs needs root";
    }
    TestApp t;
    const QString path = disk.Path(QStringLiteral("old.hm2"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("previous model");
    }
    ASSERT_TRUE(disk.Fill());
    t.fileDialogs.saveAnswers = {path};
    EXPECT_FALSE(SaveModelFromDialog(ModelScopeOf(t.app), QStringLiteral("n¤k¤10¤")));
    EXPECT_EQ(t.app.errors.Journal(), QStringLiteral("* Brisalto - No space left on device\r\n"));
    ASSERT_EQ(t.prompts.Texts().size(), 1u);
    EXPECT_TRUE(t.prompts.Texts()[0].startsWith(QStringLiteral("Impossible d'enregistrer le document.")));
    EXPECT_EQ(t.ReadFile(path), QByteArrayLiteral("previous model"));
}

} // namespace
