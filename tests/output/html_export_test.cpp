// ExportHtml and its menu command: the overwrite question, the atomic replacement, the failures told.
#include "output/html_export.h"
#include "output_fixture.h"
#include "support/faulty_file_writer.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class ExportHtmlTest : public ::testing::Test {
protected:
    ExportHtmlTest() {
        f.FillQuarters(1);
        f.layout.EventPlace[2] = EventSlot{1000, 1};
        f.layout.LastEvent = 2;
        path = f.Path(QStringLiteral("page.html"));
    }
    OutputFixture f;
    QString path;
};

TEST_F(ExportHtmlTest, WritesThePageWithoutAQuestionWhenNoFileIsThere) {
    OutputScope scope = f.Scope();
    ExportHtml(scope, path);
    EXPECT_TRUE(f.prompts.Asked().empty());
    const QByteArray page = Read(path);
    EXPECT_TRUE(page.startsWith(
        "<HTML><HEAD><META charset=\"windows-1252\"><TITLE>Auteur - Titre</TITLE></HEAD><BODY>"));
    EXPECT_TRUE(page.endsWith("</PRE></BODY></HTML>"));
    EXPECT_TRUE(page.contains("| 4  |\r\n|----|\r\n|    |\r\n"));
}

TEST_F(ExportHtmlTest, AnsweringNoLeavesTheFileThere) {
    Write(path, "ancien");
    f.prompts.QueueAnswer(AnswerNo);
    OutputScope scope = f.Scope();
    ExportHtml(scope, path);
    ASSERT_EQ(f.prompts.Asked().size(), 1u);
    EXPECT_EQ(f.prompts.Asked()[0].text, QStringLiteral("Le fichier ") + path +
                                             QStringLiteral(" existe déja. Voulez vous le remplacer ?"));
    EXPECT_EQ(f.prompts.Asked()[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(f.prompts.Asked()[0].icon, PromptIcon::Question);
    EXPECT_EQ(Read(path), QByteArray("ancien"));
}

TEST_F(ExportHtmlTest, AnsweringYesReplacesTheFile) {
    Write(path, "ancien");
    f.prompts.QueueAnswer(AnswerYes);
    OutputScope scope = f.Scope();
    ExportHtml(scope, path);
    EXPECT_TRUE(Read(path).startsWith("<HTML>"));
}

TEST_F(ExportHtmlTest, FailedWriteKeepsTheOldFileAndIsReported) {
    Write(path, "ancien");
    FaultyFileWriter failing(FaultyFileWriter::Fault::AfterBytes, 10);
    f.fileWriter = &failing;
    f.prompts.QueueAnswer(AnswerYes);
    OutputScope scope = f.Scope();
    ExportHtml(scope, path);
    EXPECT_EQ(Read(path), QByteArray("ancien"));
    ASSERT_EQ(f.prompts.Asked().size(), 2u);
    EXPECT_TRUE(
        f.prompts.Asked()[1].text.startsWith(QStringLiteral("Impossible de créer le fichier ") + path));
}

TEST_F(ExportHtmlTest, MenuTakesTheUndoSnapshotAndAsksForTheFile) {
    f.fileDialogs.saveAnswers << path;
    OutputScope scope = f.Scope();
    MenuExportHtml(scope);
    EXPECT_EQ(f.host.undos, 1);
    ASSERT_EQ(f.fileDialogs.saveRequests.size(), 1u);
    EXPECT_EQ(f.fileDialogs.saveRequests[0].filter, QStringLiteral("Fichier html | *.html"));
    EXPECT_TRUE(f.fileDialogs.saveRequests[0].fileName.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(ExportHtmlTest, MenuCancelledWritesNothing) {
    OutputScope scope = f.Scope();
    MenuExportHtml(scope);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(f.prompts.Asked().empty());
}

} // namespace
