// The exchange commands on a whole application: a text tab pasted into the score clipboard, the score
// copied as a text tab, the model the tabs read and the MusicXML export's file names.
#include "app/exchange_commands.h"
#include "app/initialise.h"
#include "core/settings_source.h"
#include "editor/edit_ops_state.h"
#include "models/model.h"
#include "render/layout.h"
#include "support/test_app.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Runs the text tab and MusicXML commands on a whole application, with a fake text clipboard and
// queued dialog answers. The fixture wires the clipboard and initialises the state; each test then
// supplies a model, or leaves the command to find one, runs the command and compares records,
// prompts or files. Records are texts whose fields are separated by ¤, and pasted notes fill the
// score clipboard from slot 1.
const QString kRichter = QStringLiteral(BRIS_SOURCE_DIR "/data/Modèles/Richter en C.hm2");

class FakeClipboard : public TextClipboard {
public:
    QString Text() override { return text; }
    void SetText(const QString& t) override { text = t; }
    QString text;
};

class ExchangeCommandsTest : public ::testing::Test {
protected:
    ExchangeCommandsTest() {
        t.app.textClipboard.Wire(clipboard);
        InitialiseState(t.app, false);
    }
    // This body runs before the members are destroyed, so the application is taken down with no
    // unsaved change flagged.
    ~ExchangeCommandsTest() override { t.app.core.Dirty = false; }

    // A failed ASSERT leaves only this helper, not the test that called it.
    void LoadRichter() {
        LoadModel(t.app.model, kRichter, true, t.app.errors);
        ASSERT_TRUE(t.app.errors.Journal().isEmpty());
    }

    TestApp t;
    FakeClipboard clipboard;
};

TEST_F(ExchangeCommandsTest, APastedTabFillsTheScoreClipboard) {
    LoadRichter();
    // Three notes and a bar: 4 gives hole 4 with 1 in the fourth field, -4 gives hole 4 with 2
    // there, and the bar sets the eleventh field of the note before it, in slot 2.
    clipboard.text = QStringLiteral("4 -4 | 5");
    // Slot 4 lies just past the three pasted notes, so an older record left there would show that
    // the paste does not end cleanly.
    t.app.editOps.ScoreClipboard[4] = QStringLiteral("an older record");
    MenuCollerTablature(t.app);
    const std::vector<QString>& pasted = t.app.editOps.ScoreClipboard;
    EXPECT_EQ(pasted[1], QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    EXPECT_EQ(pasted[2], QStringLiteral("2¤8¤4¤2¤0¤Faux¤Faux¤Faux¤¤0¤1¤¤Faux¤"));
    EXPECT_EQ(pasted[3], QStringLiteral("2¤7¤5¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    EXPECT_TRUE(pasted[4].isEmpty());
    EXPECT_TRUE(t.prompts.Texts().empty());
}

TEST_F(ExchangeCommandsTest, APastedTabWithAnUnknownTokenSaysWhereAndPastesNothing) {
    LoadRichter();
    // The first line is valid and the unknown token is the third character of the second. Slot 1
    // must still keep its text, so the whole tab has to be read before anything is stored.
    clipboard.text = QStringLiteral("4 -4\n5 x");
    t.app.editOps.ScoreClipboard[1] = QStringLiteral("kept");
    MenuCollerTablature(t.app);
    EXPECT_EQ(t.app.editOps.ScoreClipboard[1], QStringLiteral("kept"));
    ASSERT_EQ(t.prompts.Texts().size(), 1u);
    EXPECT_TRUE(t.prompts.Texts()[0].contains(QStringLiteral("ligne 2, colonne 3 : « x »")));
}

TEST_F(ExchangeCommandsTest, WithoutAModelTheLastModelOpenedReadsTheTab) {
    // No model is loaded here, so the command has to load the one this setting names; the status
    // panel call below shows that it did.
    t.app.settings->ChangeParamètre(LastModel, kRichter);
    clipboard.text = QStringLiteral("-4");
    MenuCollerTablature(t.app);
    EXPECT_EQ(t.app.editOps.ScoreClipboard[1], QStringLiteral("2¤8¤4¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    EXPECT_EQ(TabModelPath(t.app, QString()), kRichter);
    EXPECT_TRUE(t.view.calls.contains(QStringLiteral("SetStatusPanel 5 Modèle : Richter (C)")))
        << t.view.calls.join('\n').toStdString();
    // A path given by the caller wins over the setting.
    EXPECT_EQ(TabModelPath(t.app, QStringLiteral("/given.hm2")), QStringLiteral("/given.hm2"));
}

TEST_F(ExchangeCommandsTest, WithoutAnyModelTheDeliveredOneIsLookedFor) {
    // The setting names a file that does not exist, so the path falls back to the delivered model
    // under the program folder. That one cannot be loaded here either: the paste leaves slot 1
    // empty and the prompt names the file.
    t.app.settings->ChangeParamètre(LastModel, t.Path(QStringLiteral("gone.hm2")));
    EXPECT_EQ(TabModelPath(t.app, QString()), t.Path(QStringLiteral("Modèles/Richter en C.hm2")));
    clipboard.text = QStringLiteral("4");
    MenuCollerTablature(t.app);
    EXPECT_TRUE(t.app.editOps.ScoreClipboard[1].isEmpty());
    ASSERT_FALSE(t.prompts.Texts().empty());
    EXPECT_TRUE(t.prompts.Texts().back().contains(QStringLiteral("Richter en C.hm2")));
}

TEST_F(ExchangeCommandsTest, TheScoreIsCopiedAsATextTab) {
    LoadRichter();
    t.app.score.Partition[0] = QStringLiteral("Air¤Moi¤¤¤¤¤¤");
    // The 1 in the eleventh field becomes the bar after -4 in the copied text.
    t.app.score.Partition[2] = QStringLiteral("2¤8¤4¤2¤0¤Faux¤Faux¤Faux¤¤0¤1¤¤Faux¤");
    t.app.score.Partition[3] = QStringLiteral("2¤10¤3¤2¤2¤Faux¤Faux¤Faux¤¤1¤0¤¤Faux¤");
    // The records were put straight into Partition, so the layout is brought up to date before the
    // command runs.
    LayoutScore(t.app.layout, t.app.score, t.app.display, t.app.errors, 12000);
    MenuCopierTablature(t.app);
    EXPECT_EQ(clipboard.text, QStringLiteral("Air\n\n-4 | -3'\n"));
}

TEST_F(ExchangeCommandsTest, TheExportNamesItsFileAndAsksBeforeReplacingOne) {
    t.app.score.Partition[2] = QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    LayoutScore(t.app.layout, t.app.score, t.app.display, t.app.errors, 12000);
    // One answer for each of the three exports: a name without an extension gets .musicxml, .mxl
    // gives a compressed file that starts with PK, and the last names the file the first export
    // wrote.
    t.fileDialogs.saveAnswers << t.Path(QStringLiteral("air")) << t.Path(QStringLiteral("air.mxl"))
                              << t.Path(QStringLiteral("air.musicxml"));
    MenuExportMusicXml(t.app);
    MenuExportMusicXml(t.app);
    ASSERT_EQ(t.fileDialogs.saveRequests.size(), 2u);
    EXPECT_EQ(t.fileDialogs.saveRequests[0].filter, kMusicXmlFilter);
    EXPECT_TRUE(t.ReadFile(t.Path(QStringLiteral("air.musicxml"))).startsWith("<?xml"));
    EXPECT_TRUE(t.ReadFile(t.Path(QStringLiteral("air.mxl"))).startsWith("PK"));
    // The file is there: No keeps it.
    QFile::resize(t.Path(QStringLiteral("air.musicxml")), 3);
    t.prompts.QueueAnswer(AnswerNo);
    MenuExportMusicXml(t.app);
    // The file was cut to 3 bytes above, so an export written in spite of the No would show as a
    // longer file.
    EXPECT_EQ(t.ReadFile(t.Path(QStringLiteral("air.musicxml"))).size(), 3);
}

} // namespace
