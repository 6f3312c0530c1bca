// A model saved where the disk takes no more bytes: the previous .hm2 stays byte for byte and the model
// window's own box says the save failed.
#include "app/models_scope_of.h"
#include "models/model.h"
#include "support/failing_disk.h"
#include "support/test_app.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kSaveFailure = QStringLiteral(
    "Impossible d'enregistrer le document. Vérifiez que le disque n'est pas plein ou protéger en écriture.");

TEST(ModelWriteFailureTest, AChildWhoseFilesCannotGrowKeepsThePreviousModel) {
    TestApp t;
    const QString path = t.WriteFile(QStringLiteral("old.hm2"), QByteArrayLiteral("previous model"));
    t.fileDialogs.saveAnswers = {path};
    const ChildOutcome child = RunWhereFilesCannotGrow([&] {
        const bool saved = SaveModelFromDialog(ModelSaveScopeOf(t.app), QStringLiteral("n¤k¤10¤"));
        const std::vector<QString> texts = t.prompts.Texts();
        return ((texts.size() == 1 ? texts[0] : QString()) + (saved ? "saved" : "not saved")).toUtf8();
    });
    ASSERT_TRUE(child.exited);
    EXPECT_EQ(QString::fromUtf8(child.report), kSaveFailure + QStringLiteral("not saved"));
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
    EXPECT_FALSE(SaveModelFromDialog(ModelSaveScopeOf(t.app), QStringLiteral("n¤k¤10¤")));
    EXPECT_EQ(t.prompts.Texts(), std::vector<QString>{kSaveFailure});
    EXPECT_EQ(t.ReadFile(path), QByteArrayLiteral("previous model"));
}

} // namespace
