// "Quel harmonica ?" and "Transposer..." through the real main window offscreen: the ranking shown for
// the open score, a row chosen re-tabulating the score for that harmonica, the transposition dialog's
// preview and its OK; each undone by one "Annuler".
#include "app/editor_scope_of.h"
#include "app/ui/menu_entry.h"
#include "app/ui/program.h"
#include "core/event_record.h"
#include "editor/cursor.h"
#include "editor/ui/transpose_dialog.h"
#include "models/model_status.h"
#include "models/ui/which_harmonica_window.h"
#include "support/test_app.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// B4 up to B5 in G major (one sharp): the F sharp of the top line among them.
const char* const kTune[] = {"2¤10¤¤0¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤", "2¤9¤¤0¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤",
                             "2¤8¤¤0¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤",  "2¤7¤¤0¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤",
                             "2¤6¤¤0¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤",  "2¤5¤¤0¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤",
                             "2¤4¤¤0¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤",  "2¤3¤¤0¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤"};

class PracticeWindowsTest : public ::testing::Test {
protected:
    PracticeWindowsTest() : program(t.app, [] { return std::unique_ptr<MediaPlayer>(); }) {
        QDir().mkpath(t.Path(QStringLiteral("Modèles")));
        for (const QString& file : QDir(QStringLiteral(BRIS_SOURCE_DIR "/data/Modèles")).entryList({"*.md"}))
            QFile::copy(QStringLiteral(BRIS_SOURCE_DIR "/data/Modèles/") + file, t.Path("Modèles/" + file));
        program.StartUp(false);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        ScoreState& score = t.app.score;
        score.Partition[1] = QStringLiteral("10¤4¤4¤1000000¤¤¤¤¤¤2¤0¤¤¤¤¤¤");
        score.KeySharps[1] = true;
        for (int i = 0; i < 8; ++i)
            score.Partition[2 + i] = QString::fromUtf8(kTune[i]);
        t.app.core.ScoreLoaded = true;
        t.app.view->RedrawScore();
        SelectNote(EditorScopeOf(t.app), 2, true);
        before = score.Partition;
    }
    ~PracticeWindowsTest() override {
        t.app.core.Dirty = false;
        window.close();
    }
    QAction* Entry(QMenu* menu, const QString& caption) const { return EntryOf(menu, caption); }
    template <typename Window> Window* Open(QMenu* menu, const QString& caption, const char* name) {
        QAction* entry = Entry(menu, caption);
        EXPECT_NE(entry, nullptr) << caption.toStdString();
        if (!entry)
            return nullptr;
        entry->trigger();
        auto* shown = window.findChild<Window*>(QLatin1String(name));
        EXPECT_NE(shown, nullptr);
        EXPECT_TRUE(shown && shown->isVisible());
        return shown;
    }
    void Undo() { Entry(window.mnuEdition, QStringLiteral("Annuler"))->trigger(); }
    // "holes breath" of every event: "3-" is hole 3 drawn.
    QStringList Tablature() const {
        QStringList tab;
        for (int i = 2; i <= 9; ++i) {
            const EventFields e = ReadEventRecord(t.app.score.Partition[i]);
            tab << e.Holes + (e.Breath == 1 ? "+" : e.Breath == 2 ? "-" : "");
        }
        return tab;
    }

    TestApp t;
    EditorProgram program;
    fMain& window = program.window;
    std::vector<QString> before;
};

TEST_F(PracticeWindowsTest, ChoosingAHarmonicaRetabsTheScoreForItInOneUndoStep) {
    auto* shown =
        Open<fQuelHarmonica>(window.mnuAssistants, QStringLiteral("Quel harmonica ?"), "fQuelHarmonica");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Quel harmonica ?"));
    EXPECT_TRUE(shown->lblRanking->text().startsWith(
        QStringLiteral("Armure de la partition : 1 dièse (Sol majeur).")));
    QTableWidget* grid = shown->grdHarmonicas;
    ASSERT_EQ(grid->rowCount(), 5 * 12);
    EXPECT_EQ(grid->horizontalHeaderItem(7)->text(), QStringLiteral("Impossibles"));
    // The G harmonica plays G major in first position, every note straight.
    QStringList first;
    for (int c = 0; c < grid->columnCount(); ++c)
        first << grid->item(0, c)->text();
    EXPECT_EQ(first, QStringList({"Richter", "G", "1re", "5-8", "8", "0", "0", "0"}));
    int country = -1;
    int richter = -1;
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QString name = grid->item(r, 0)->text() + " " + grid->item(r, 1)->text();
        country = name == "Country C" && country < 0 ? r : country;
        richter = name == "Richter C" && richter < 0 ? r : richter;
    }
    ASSERT_GE(country, 0);
    EXPECT_LT(country, richter);
    EXPECT_EQ(grid->item(richter, 6)->text(), QStringLiteral("1")); // the F sharp overblown
    grid->selectRow(country);
    QTest::mouseClick(shown->cmdChoisir, Qt::LeftButton);
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return !window.findChild<fQuelHarmonica*>("fQuelHarmonica"); }, 2000));
    EXPECT_EQ(t.app.model.ModelName, QStringLiteral("Country"));
    EXPECT_EQ(t.app.model.ModelKey, QStringLiteral("C"));
    EXPECT_EQ(window.StatusPanel(kModelPanel), ModelStatusText(t.app.model));
    EXPECT_NE(window.StatusPanel(kModelPanel), QStringLiteral("Modèle : aucun"));
    EXPECT_EQ(Tablature(), QStringList({"3-", "4+", "4-", "5+", "5-", "6+", "6-", "7-"}));
    EXPECT_TRUE(t.app.core.EditFocus);
    Undo();
    EXPECT_EQ(t.app.score.Partition, before);
}

TEST_F(PracticeWindowsTest, TransposerShowsTheNewKeyAndTransposesInOneUndoStep) {
    QAction* entry = Entry(window.mnuPartition, QStringLiteral("Transposer..."));
    ASSERT_NE(entry, nullptr);
    const QList<QAction*> entries = window.mnuPartition->actions();
    EXPECT_EQ(entries.indexOf(entry),
              entries.indexOf(Entry(window.mnuPartition, QStringLiteral("Propriétés"))) + 1);
    auto* dialog = Open<fTransposer>(window.mnuPartition, QStringLiteral("Transposer..."), "fTransposer");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->cmbIntervalle->currentText(), QStringLiteral("Seconde majeure"));
    EXPECT_EQ(dialog->lblArmure->text(), QStringLiteral("3 dièses (La majeur)"));
    // Up a fifth the top A and B would leave the staff.
    dialog->cmbIntervalle->setCurrentText(QStringLiteral("Quinte juste"));
    EXPECT_EQ(dialog->lblArmure->text(), QStringLiteral("2 dièses (Ré majeur)"));
    EXPECT_EQ(dialog->lblHorsPortée->text(),
              QStringLiteral("Notes hors de la portée, ramenées d'une octave : 7, 8"));
    dialog->cmbIntervalle->setCurrentText(QStringLiteral("Quarte juste"));
    QTest::mouseClick(dialog->optBas, Qt::LeftButton);
    EXPECT_EQ(dialog->lblArmure->text(), QStringLiteral("2 dièses (Ré majeur)"));
    EXPECT_EQ(dialog->lblHorsPortée->text(), QStringLiteral("Aucune note ne sort de la portée."));
    QTest::mouseClick(dialog->cmdOk, Qt::LeftButton);
    EXPECT_EQ(t.app.score.Partition[1], QStringLiteral("10¤4¤4¤1100000¤¤¤¤¤¤2¤0¤¤¤¤¤¤"));
    QStringList positions;
    for (int i = 2; i <= 9; ++i)
        positions << QString::number(ReadEventRecord(t.app.score.Partition[i]).Position);
    EXPECT_EQ(positions, QStringList({"13", "12", "11", "10", "9", "8", "7", "6"}));
    EXPECT_TRUE(t.app.core.Dirty);
    EXPECT_TRUE(t.prompts.Asked().empty());
    Undo();
    EXPECT_EQ(t.app.score.Partition, before);
    // The key in force is the score's again: the layout draws one sharp.
    EXPECT_TRUE(t.app.score.KeySharps[1]);
    EXPECT_FALSE(t.app.score.KeySharps[2]);
}

} // namespace
