// The harmonica assistants through the real main window: the accidental shortcuts re-tab the note with
// auto-tab on, the status bar tells which model the assistants use, and auto-tab without one says so.
#include "e2e_harness.h"

#include "app/ui/main_window.h"
#include "editor/ui/score_editor_view.h"
#include "models/model_state.h"
#include "render/ui/score_view.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTest>

namespace {

const QString kDeliveredModel = QStringLiteral(BRIS_SOURCE_DIR "/data/Modèles/Richter en C.hm2");

// B of the middle line, 3 draw on the harmonica in C.
const QString kB4 = EventRecord({"2", "10", "3", "2", "0", "Faux", "Faux", "Faux", "", "0", "0", "", "Faux"});

class E2eAssistantsTest : public EditorHarness {
protected:
    void LoadDeliveredModel() {
        t.fileDialogs.openAnswers << kDeliveredModel;
        Choose(window.mnuAssistants, QStringLiteral("Charger un modèle"));
        // The edit box takes the keyboard back once the file dialog has gone.
        t.app.core.EditFocus = true;
    }
};

TEST_F(E2eAssistantsTest, AccidentalShortcutsRetabTheNoteWithAutoTabOn) {
    OpenScoreWith({kB4}); // an opened score starts with an empty model
    LoadDeliveredModel();
    Choose(window.mnuAssistants, QStringLiteral("Auto-Tab inactif"));
    ASSERT_TRUE(t.app.model.AutoTabOn);
    ASSERT_EQ(CurrentNote(), 2);
    ASSERT_TRUE(t.app.core.EditFocus);

    Key(Qt::Key_F9); // B sharp: the C of 4 blow
    EXPECT_EQ(Record(2),
              EventRecord({"2", "10", "4", "1", "1", "Faux", "Faux", "Faux", "", "0", "0", "", "Faux"}));
    Key(Qt::Key_F11); // B flat: 3 draw bent
    EXPECT_EQ(Record(2),
              EventRecord({"2", "10", "3", "2", "2", "Faux", "Faux", "Faux", "", "1", "0", "", "Faux"}));
    Key(Qt::Key_F12); // B natural: 3 draw, the bend gone
    EXPECT_EQ(Record(2),
              EventRecord({"2", "10", "3", "2", "3", "Faux", "Faux", "Faux", "", "0", "0", "", "Faux"}));
    // The toolbar's sharp gives the same note.
    Click(window.tEdit, QStringLiteral("Dièse"));
    EXPECT_EQ(Record(2),
              EventRecord({"2", "10", "4", "1", "1", "Faux", "Faux", "Faux", "", "0", "0", "", "Faux"}));
}

TEST_F(E2eAssistantsTest, WithAutoTabOffTheShortcutKeepsTheHole) {
    OpenScoreWith({kB4});
    LoadDeliveredModel();
    Key(Qt::Key_F9);
    EXPECT_EQ(Record(2),
              EventRecord({"2", "10", "3", "2", "1", "Faux", "Faux", "Faux", "", "0", "0", "", "Faux"}));
}

// The pixels of the score view that are plainly green: the bend marks, drawn in green here.
int GreenPixels(fMain& window) {
    QTest::qWait(20);
    const QImage picture = window.ScoreEditor()->View()->grab().toImage();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            count += c.green() > c.red() + 60 && c.green() > c.blue() + 60 ? 1 : 0;
        }
    }
    return count;
}

// A bend's depth is measured on the model: loading one shows the whole step of A bent on 3 draw at once,
// not when the note is next drawn.
TEST_F(E2eAssistantsTest, LoadingAModelShowsTheBendsAsDeepAsItMeasures) {
    const QString bentA =
        EventRecord({"2", "11", "3", "2", "0", "Faux", "Faux", "Faux", "", "1", "0", "", "Faux"});
    const QString c5 =
        EventRecord({"2", "9", "4", "1", "0", "Faux", "Faux", "Faux", "", "0", "0", "", "Faux"});
    OpenScoreWith({c5, bentA});
    // The marks in a colour of their own, to be counted.
    t.app.display.EffectColor = 0x00CC00;
    window.RedrawScore();
    const int halfStep = GreenPixels(window);
    ASSERT_GT(halfStep, 0) << "without a model a bend shows one mark";
    LoadDeliveredModel();
    EXPECT_GT(GreenPixels(window), halfStep * 3 / 2) << "two marks: a whole step";
}

TEST_F(E2eAssistantsTest, TheStatusBarNamesTheModelOrNone) {
    EXPECT_EQ(window.StatusPanel(5), QStringLiteral("Modèle : aucun"));
    OpenScoreWith({kB4});
    LoadDeliveredModel();
    EXPECT_EQ(window.StatusPanel(5), QStringLiteral("Modèle : Richter (C)"));
    // Opening a score that names no harmonica keeps the model.
    OpenScoreWith({kB4});
    EXPECT_EQ(window.StatusPanel(5), QStringLiteral("Modèle : Richter (C)"));
}

// The model stays across "Nouveau"; "Ouvrir" loads the model of "Modèles" called as the score's harmonica
// (record 0, field 3), and keeps the model in use, saying so, when none or several are called so.
TEST_F(E2eAssistantsTest, TheModelStaysAcrossNewAndOpenLoadsTheModelTheScoreNames) {
    QDir(t.folder.path()).mkdir(QStringLiteral("Modèles"));
    for (const char* name : {"Mon harmonica.hm2", "Double.hm2", "Double.HM2"})
        ASSERT_TRUE(
            QFile::copy(kDeliveredModel, t.Path(QStringLiteral("Modèles/") + QString::fromUtf8(name))));
    OpenScoreWith({kB4});
    LoadDeliveredModel();
    ASSERT_EQ(window.StatusPanel(5), QStringLiteral("Modèle : Richter (C)"));

    NewScore();
    EXPECT_EQ(window.StatusPanel(5), QStringLiteral("Modèle : Richter (C)"));
    EXPECT_EQ(t.app.model.ModelTable[kHolesField][1][8], QStringLiteral("3")) << "the cells are kept";

    const auto openNaming = [this](const QString& harmonica) {
        t.app.model.ModelName = QStringLiteral("Autre"); // to see whether the file is read again
        t.app.score.Partition[0] =
            QStringLiteral("Titre¤Auteur¤¤") + harmonica + QStringLiteral("¤¤120¤180¤");
        OpenScoreWith({kB4});
    };
    openNaming(QStringLiteral("Mon harmonica"));
    EXPECT_EQ(window.StatusPanel(5), QStringLiteral("Modèle : Richter (C)")) << "read from Mon harmonica.hm2";
    EXPECT_EQ(t.app.model.ModelName, QStringLiteral("Richter"));

    openNaming(QStringLiteral("Inconnu"));
    EXPECT_EQ(t.app.model.ModelName, QStringLiteral("Autre"));
    EXPECT_EQ(window.StatusPanel(5),
              QStringLiteral("Modèle : Autre (C), gardé : aucun modèle \"Inconnu\" dans Modèles"));

    openNaming(QStringLiteral("Double"));
    EXPECT_EQ(t.app.model.ModelName, QStringLiteral("Autre"));
    EXPECT_EQ(window.StatusPanel(5),
              QStringLiteral("Modèle : Autre (C), gardé : plusieurs modèles \"Double\" dans Modèles"));
}

TEST_F(E2eAssistantsTest, AutoTabWithoutAModelSaysSoOnce) {
    OpenScoreWith({kB4, kB4});
    Choose(window.mnuAssistants, QStringLiteral("Auto-Tab inactif"));
    ASSERT_TRUE(t.app.model.AutoTabOn);
    Key(Qt::Key_Up); // the note moves and loses its hole: auto-tab asks the empty model
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    Key(Qt::Key_Up);
    std::vector<QString> warnings;
    for (const QString& text : t.prompts.Texts())
        if (text.startsWith(QStringLiteral("Aucun modèle d'harmonica n'est chargé")))
            warnings.push_back(text);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(Field(2, 2), QString());
    EXPECT_EQ(Field(3, 2), QString());
}

} // namespace
