// The recent entries of the File menu in the real main window offscreen: the list kept in settings 24..27
// as scores are opened and saved, the captions shown (shortened past 40 characters, hidden when empty),
// and a click on an entry opening its file after the backup and the unsaved-changes question.
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "app/ui/program.h"
#include "files/document_file.h"
#include "files/recent_files.h"
#include "files/score_file.h"
#include "support/case_name.h"
#include "support/test_app.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <array>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Four = std::array<QString, 4>;

// A path of exactly `length` characters ending in "/Blues.bsl".
QString PathOfLength(int length) {
    // The 11 characters taken off are the leading slash and the ten of "/Blues.bsl": a length of
    // 41 gives 30 times "p". The length must be at least 11.
    return QLatin1Char('/') + QString(length - 11, QLatin1Char('p')) + QStringLiteral("/Blues.bsl");
}

// The running program with helpers for its recent list. It is a plain class, not a fixture, so
// that the parameterised test can create one in its body and RecentMenuTest can hold one as a
// member.
class RecentWindow {
public:
    RecentWindow() : program(t.app, [] { return std::unique_ptr<MediaPlayer>(); }) {
        program.StartUp(false);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Dirty is cleared first, so a test that leaves an edited score closes like an unmodified one.
    ~RecentWindow() {
        t.app.core.Dirty = false;
        window.close();
    }

    // Changes only the settings. The menu keeps its old captions until RefreshRecentMenu is
    // called, which is left to the tests.
    void WriteRecent(const Four& paths) {
        // Counts on the four recent settings having consecutive numbers.
        for (int slot = 0; slot < 4; ++slot)
            t.settings.ChangeParamètre(RecentFile1 + slot, paths[slot]);
    }
    Four ReadRecent() {
        Four paths;
        for (int slot = 0; slot < 4; ++slot)
            paths[slot] = t.settings.ExtractParamètre(RecentFile1 + slot).ToText();
        return paths;
    }
    // The caption of each entry, empty for a hidden one.
    Four Shown() const {
        Four captions;
        for (int slot = 0; slot < 4; ++slot) {
            const QAction* entry = program.recent->mnuRécent[slot];
            // A hidden entry gives a null string, which compares equal to the "" of the expected
            // captions.
            captions[slot] = entry->isVisible() ? entry->text() : QString();
        }
        return captions;
    }
    // A score of one note `holes` saved at `name` in the program folder.
    QString SaveScoreFile(const QString& name, const QString& holes) {
        // `holes` becomes the third field of the record, so files saved with "4", "5" and "6" can
        // be told apart once opened. The record also stays in the score in memory, and the save
        // puts the path in the recent list.
        t.app.score.Partition[2] =
            QStringLiteral("2¤10¤") + holes + QStringLiteral("¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
        const QString path = t.Path(name);
        SaveScore(FilesScopeOf(t.app), path, false);
        return path;
    }

    // The declaration order is the order of construction: the program is built on `t.app`, and
    // `window` refers into the program. Destruction runs the other way, so `t` outlives both.
    TestApp t;
    EditorProgram program;
    fMain& window = program.window;
};

// `before` is written to the slots, `opened` is then added one path at a time, and `after` and
// `captions` are what the settings and the menu must hold. An empty {} for a Four stands for four
// empty slots.
struct RecentCase {
    std::string name;
    Four before;
    std::vector<QString> opened;
    Four after;
    Four captions;
};

class RecentListTest : public ::testing::TestWithParam<RecentCase> {};

TEST_P(RecentListTest, TheListAndTheFileMenuFollowTheOpenedFiles) {
    const RecentCase& c = GetParam();
    RecentWindow w;
    // Four entries shown first, so that a case leaving them empty must hide them.
    w.WriteRecent({"/ancien/1.bsl", "/ancien/2.bsl", "/ancien/3.bsl", "/ancien/4.bsl"});
    RefreshRecentMenu(RecentFilesScopeOf(w.t.app));
    ASSERT_EQ(w.Shown()[3], QStringLiteral("4. /ancien/4.bsl"));

    w.WriteRecent(c.before);
    // Needed for the cases that open nothing, where no later step would bring the menu in line
    // with the slots.
    RefreshRecentMenu(RecentFilesScopeOf(w.t.app));
    for (const QString& path : c.opened)
        w.t.app.hooks.AddRecentFile(path);
    EXPECT_EQ(w.ReadRecent(), c.after);
    EXPECT_EQ(w.Shown(), c.captions);
}

const QString A = QStringLiteral("/home/u/A.bsl");
const QString B = QStringLiteral("/home/u/B.bsl");
const QString C = QStringLiteral("/home/u/C.bsl");
const QString D = QStringLiteral("/home/u/D.bsl");
const QString E = QStringLiteral("/home/u/E.bsl");
// 50 characters, past the limit of 40, but with no slash from which a file name could be cut.
const QString kLongWithoutSlash = QString(45, QLatin1Char('x')) + QStringLiteral(".bsl");

// A new path goes first and pushes the others down, while one already listed keeps its rank.
// Opening A to E from an empty list gives D, C, B, A after four files, and E then drops A. Only
// the first caption has an access key, "&1 "; the others start with "2. " to "4. ". At 41
// characters the path becomes ".../Blues.bsl", at 40 it stays whole, and an "&" in it is doubled
// so that the menu shows it. GoogleTest needs the case names to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecentListTest,
    ::testing::Values(
        RecentCase{"AllEmptyHideTheFourEntries", {}, {}, {}, {}},
        RecentCase{"AFirstFileTakesEntryOne", {}, {A}, {A, "", "", ""}, {"&1 /home/u/A.bsl", "", "", ""}},
        RecentCase{"ANewFileGoesFirstAndTheOthersMoveDown",
                   {A, B, "", ""},
                   {C},
                   {C, A, B, ""},
                   {"&1 /home/u/C.bsl", "2. /home/u/A.bsl", "3. /home/u/B.bsl", ""}},
        RecentCase{"AFileListedSecondKeepsTheOrder",
                   {A, B, C, ""},
                   {B},
                   {A, B, C, ""},
                   {"&1 /home/u/A.bsl", "2. /home/u/B.bsl", "3. /home/u/C.bsl", ""}},
        RecentCase{"AFileListedLastKeepsItsRank",
                   {A, B, C, D},
                   {D},
                   {A, B, C, D},
                   {"&1 /home/u/A.bsl", "2. /home/u/B.bsl", "3. /home/u/C.bsl", "4. /home/u/D.bsl"}},
        RecentCase{"FiveFilesKeepTheLastFourMostRecentFirst",
                   {},
                   {A, B, C, D, E},
                   {E, D, C, B},
                   {"&1 /home/u/E.bsl", "2. /home/u/D.bsl", "3. /home/u/C.bsl", "4. /home/u/B.bsl"}},
        RecentCase{"TheComparisonHoldsToTheCase",
                   {A, "", "", ""},
                   {QStringLiteral("/home/u/a.bsl")},
                   {QStringLiteral("/home/u/a.bsl"), A, "", ""},
                   {"&1 /home/u/a.bsl", "2. /home/u/A.bsl", "", ""}},
        RecentCase{"A41CharacterPathShowsDotsAndItsFileName",
                   {},
                   {PathOfLength(41)},
                   {PathOfLength(41), "", "", ""},
                   {"&1 .../Blues.bsl", "", "", ""}},
        RecentCase{"A40CharacterPathShowsWhole",
                   {},
                   {PathOfLength(40)},
                   {PathOfLength(40), "", "", ""},
                   {"&1 " + PathOfLength(40), "", "", ""}},
        RecentCase{"ShortenedPathsInEveryEntry",
                   {PathOfLength(41), PathOfLength(60), PathOfLength(40), ""},
                   {},
                   {PathOfLength(41), PathOfLength(60), PathOfLength(40), ""},
                   {"&1 .../Blues.bsl", "2. .../Blues.bsl", "3. " + PathOfLength(40), ""}},
        RecentCase{"ALongPathWithoutASlashShowsWhole",
                   {kLongWithoutSlash, "", "", ""},
                   {},
                   {kLongWithoutSlash, "", "", ""},
                   {"&1 " + kLongWithoutSlash, "", "", ""}},
        RecentCase{"AnAmpersandOfThePathIsShownAsItself",
                   {},
                   {QStringLiteral("/home/u/Rock & Roll.bsl")},
                   {QStringLiteral("/home/u/Rock & Roll.bsl"), "", "", ""},
                   {"&1 /home/u/Rock && Roll.bsl", "", "", ""}},
        RecentCase{"AnEmptySlotInTheMiddleIsHidden",
                   {A, "", C, ""},
                   {},
                   {A, "", C, ""},
                   {"&1 /home/u/A.bsl", "", "3. /home/u/C.bsl", ""}}),
    [](const ::testing::TestParamInfo<RecentCase>& info) { return info.param.name; });

class RecentMenuTest : public ::testing::Test {
protected:
    RecentWindow w;
    // Shorthands into `w`, which must therefore be declared before them.
    TestApp& t = w.t;
    EditorProgram& program = w.program;
};

// "caption | shortcut" of the shown entries of the File menu, "---" for a separator.
QStringList ShownEntries(const QMenu* menu) {
    QStringList entries;
    // Separators are listed whether visible or not, since they are tested first; other entries
    // count only when visible.
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            entries << QStringLiteral("---");
        else if (action->isVisible())
            entries << action->text();
    }
    return entries;
}

TEST_F(RecentMenuTest, TheGroupStandsBetweenExporterAndQuitter) {
    const QString path = w.SaveScoreFile(QStringLiteral("Blues.bsl"), QStringLiteral("4"));
    const QStringList entries = ShownEntries(w.window.mnuFichier);
    ASSERT_GE(entries.size(), 5);
    // One saved file means one visible recent entry, so the group and its neighbours are the last
    // five. The three hidden entries must not appear between the separators.
    EXPECT_EQ(entries.mid(entries.size() - 5),
              QStringList({"Exporter...", "---", "&1 " + ShortRecentPath(path), "---", "Quitter"}));
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(program.recent->mnuRécent[slot - 1]->objectName(), QStringLiteral("mnuRécent%1").arg(slot));
}

TEST_F(RecentMenuTest, SavingAndOpeningPutTheFileFirstButTheBackupNever) {
    const QString first = w.SaveScoreFile(QStringLiteral("premier.bsl"), QStringLiteral("4"));
    const QString second = w.SaveScoreFile(QStringLiteral("second.bsl"), QStringLiteral("5"));
    // The last argument marks the backup here: saved or opened with true, the file must leave the
    // list untouched.
    SaveScore(FilesScopeOf(t.app), t.Path(QStringLiteral("backup.bsl")), true);
    EXPECT_EQ(w.ReadRecent(), Four({second, first, "", ""}));
    OpenScore(FilesScopeOf(t.app), t.Path(QStringLiteral("backup.bsl")), true);
    EXPECT_EQ(w.ReadRecent(), Four({second, first, "", ""}));
    const QString third = w.SaveScoreFile(QStringLiteral("troisième.bsl"), QStringLiteral("6"));
    OpenScore(FilesScopeOf(t.app), first, false);
    // The third file went first when it was saved. Opening `first`, already in the list, does not
    // move it up.
    EXPECT_EQ(w.ReadRecent(), Four({third, second, first, ""}));
    EXPECT_EQ(w.Shown()[0], "&1 " + ShortRecentPath(third));
}

TEST_F(RecentMenuTest, AClickOpensTheEntrysFileAfterTheBackupAndTheQuestion) {
    const QString first = w.SaveScoreFile(QStringLiteral("premier.bsl"), QStringLiteral("4"));
    const QString second = w.SaveScoreFile(QStringLiteral("second.bsl"), QStringLiteral("5"));
    t.app.score.Partition[2] = QStringLiteral("2¤10¤9¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    t.app.core.Dirty = true;
    t.prompts.QueueAnswer(AnswerNo);

    // The list is { second, first }, so index 1 is the entry of "premier.bsl".
    program.recent->mnuRécent[1]->trigger();

    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].text,
              QStringLiteral("Voulez-vous enregistrer les modification apportées ?"));
    // The score replaced is in the backup.
    EXPECT_TRUE(
        ReadDocumentText(t.Path(QStringLiteral("backup.bsl"))).text.contains(QStringLiteral("¤10¤9¤2¤")));
    EXPECT_EQ(t.app.core.CurrentFile, first);
    // The third field tells where the score came from: 4 is "premier.bsl", 5 would be "second.bsl"
    // and 9 the edited score that was replaced.
    EXPECT_EQ(t.app.score.Partition[2], QStringLiteral("2¤10¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    EXPECT_TRUE(t.app.core.ScoreLoaded);
    EXPECT_FALSE(t.app.core.Dirty);
    // Opening a file already listed keeps the list as it was.
    EXPECT_EQ(w.ReadRecent(), Four({second, first, "", ""}));
}

// The first entry's access key: "1" in the open File menu.
TEST_F(RecentMenuTest, KeyOneInTheFileMenuOpensTheMostRecentFile) {
    w.SaveScoreFile(QStringLiteral("premier.bsl"), QStringLiteral("4"));
    const QString second = w.SaveScoreFile(QStringLiteral("second.bsl"), QStringLiteral("5"));
    // Saving leaves "second.bsl" as the current file with its note in memory. Without this reset,
    // the checks at the end would hold even if the key opened nothing.
    InitialiseState(t.app, false);
    QMenu* menu = w.window.mnuFichier;
    // popup returns at once, unlike exec, so the test can go on and send the key to the open menu.
    menu->popup(w.window.mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    QTest::keyClick(menu, Qt::Key_1);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(t.app.core.CurrentFile, second);
    EXPECT_EQ(t.app.score.Partition[2], QStringLiteral("2¤10¤5¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
}

TEST_F(RecentMenuTest, CancellingTheQuestionKeepsTheScore) {
    w.SaveScoreFile(QStringLiteral("premier.bsl"), QStringLiteral("4"));
    const QString second = w.SaveScoreFile(QStringLiteral("second.bsl"), QStringLiteral("5"));
    t.app.score.Partition[2] = QStringLiteral("2¤10¤9¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    t.app.core.Dirty = true;
    t.prompts.QueueAnswer(AnswerCancel);

    program.recent->mnuRécent[1]->trigger();

    EXPECT_TRUE(t.app.core.SaveCancelled);
    // "second.bsl" was the last file saved and is still the current one; the entry triggered was
    // that of "premier.bsl".
    EXPECT_EQ(t.app.core.CurrentFile, second);
    EXPECT_EQ(t.app.score.Partition[2], QStringLiteral("2¤10¤9¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    EXPECT_TRUE(t.app.core.Dirty);
}

// Saving before the open puts the saved file first; the entry clicked still opens its own file.
TEST_F(RecentMenuTest, ASaveBeforeTheOpenStillOpensTheFileClicked) {
    const QString first = w.SaveScoreFile(QStringLiteral("premier.bsl"), QStringLiteral("4"));
    const QString second = w.SaveScoreFile(QStringLiteral("second.bsl"), QStringLiteral("5"));
    // After the reset no file is current, so answering Yes asks for a name, which the queued
    // dialog answer supplies.
    InitialiseState(t.app, false);
    t.app.score.Partition[2] = QStringLiteral("2¤10¤9¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    t.app.core.Dirty = true;
    t.prompts.QueueAnswer(AnswerYes);
    const QString saved = t.Path(QStringLiteral("nouveau.bsl"));
    t.fileDialogs.saveAnswers << saved;

    program.recent->mnuRécent[1]->trigger(); // "2. premier.bsl"

    // The save turns the list into { saved, second, first }, so index 1 now stands for
    // "second.bsl". The path to open must therefore be taken before the question; read after it,
    // the wrong file would open.
    EXPECT_EQ(t.app.core.CurrentFile, first);
    EXPECT_EQ(t.app.score.Partition[2], QStringLiteral("2¤10¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    EXPECT_EQ(w.ReadRecent(), Four({saved, second, first, ""}));
}

TEST_F(RecentMenuTest, AnUnreadableFileGivesTheOpenMessageAndLeavesAnEmptyScore) {
    // This file is never created, so opening it must fail.
    const QString gone = t.Path(QStringLiteral("disparu.bsl"));
    w.WriteRecent({gone, "", "", ""});
    RefreshRecentMenu(RecentFilesScopeOf(t.app));
    t.app.score.Partition[2] = QStringLiteral("2¤10¤9¤2¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");

    program.recent->mnuRécent[0]->trigger();

    const std::vector<QString> texts = t.prompts.Texts();
    // The only prompt is the error message: Dirty was not set, so no question about saving comes
    // before it.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], QStringLiteral("Impossible d'ouvrir le fichier ") + gone +
                            QStringLiteral(". Il peut être inexistant ou en cours d'utilisation."));
    // The score in memory is given up even though the new one could not be read.
    EXPECT_TRUE(t.app.score.Partition[2].isEmpty());
    EXPECT_FALSE(t.app.core.ScoreLoaded);
    EXPECT_TRUE(t.app.core.CurrentFile.isEmpty());
    // A file that cannot be opened keeps its place in the list.
    EXPECT_EQ(w.ReadRecent(), Four({gone, "", "", ""}));
}

} // namespace
