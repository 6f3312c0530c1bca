// Names typed in the save dialogs of the real main window offscreen, and the files they give: the
// extension each kind of file gets when the name has none, the pictures kept inside the chosen folder,
// and the folder the dialogs start in.
#include "app/ui/main_window.h"
#include "app/ui/program.h"
#include "output/ui/export_window.h"
#include "support/test_app.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

enum class Command { SaveAs, WebPage, Pictures };

struct NameCase {
    const char* name;
    Command command;
    const char* typed; // inside the folder "home" of the program folder
    std::vector<const char*> written;
};

QAction* Entry(const QMenu* menu, const QString& caption) {
    for (QAction* action : menu->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

class TypedNamesTest : public ::testing::TestWithParam<NameCase> {
protected:
    TypedNamesTest() : program(t.app, [] { return std::unique_ptr<MediaPlayer>(); }) {
        QDir(t.folder.path()).mkpath(QStringLiteral("home"));
        program.StartUp(false);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        for (int i = 2; i < 8; ++i)
            t.app.score.Partition[i] = QStringLiteral("2¤10¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
        t.app.core.ScoreLoaded = true;
        window.RedrawScore();
    }
    ~TypedNamesTest() override {
        t.app.core.Dirty = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &window && w->isVisible())
                w->close();
        window.close();
    }
    // Every file of the program folder's tree written since the start, relative to it; the automatic
    // backup that an export takes first is not the export's.
    QStringList Written() const {
        QStringList files;
        QDirIterator it(t.folder.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QDir(t.folder.path()).relativeFilePath(it.next());
            if (!before.contains(path) && path != QStringLiteral("backup.bsl"))
                files << path;
        }
        files.sort();
        return files;
    }
    void Run(Command command) {
        QMenu* exportMenu = Entry(window.mnuFichier, QStringLiteral("Exporter..."))->menu();
        switch (command) {
        case Command::SaveAs:
            Entry(window.mnuFichier, QStringLiteral("Enregistrer sous..."))->trigger();
            break;
        case Command::WebPage:
            Entry(exportMenu, QStringLiteral("Page web (.htm)"))->trigger();
            break;
        case Command::Pictures: {
            Entry(exportMenu, QStringLiteral("Fichier image (.bmp)"))->trigger();
            // fExport declares no meta-object of its own: found by its name.
            auto* exporter = static_cast<fExport*>(window.findChild<QWidget*>(QStringLiteral("fExport")));
            ASSERT_NE(exporter, nullptr);
            ASSERT_TRUE(QTest::qWaitFor([exporter] { return !exporter->tmrOuverture.isActive(); }));
            exporter->cmdExporter->click();
            break;
        }
        }
    }

    TestApp t;
    EditorProgram program;
    fMain& window = program.window;
    QStringList before;
};

TEST_P(TypedNamesTest, GiveTheseFiles) {
    before = Written();
    t.fileDialogs.saveAnswers << t.Path(QStringLiteral("home/") + QString::fromUtf8(GetParam().typed));
    Run(GetParam().command);
    QStringList expected;
    for (const char* file : GetParam().written)
        expected << QString::fromUtf8(file);
    expected.sort();
    EXPECT_EQ(Written(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TypedNamesTest,
    ::testing::Values(
        NameCase{"ScoreWithoutExtension", Command::SaveAs, "t1", {"home/t1.bsl"}},
        NameCase{"ScoreWithItsExtension", Command::SaveAs, "t1.bsl", {"home/t1.bsl"}},
        NameCase{"ScoreWithAnotherExtension", Command::SaveAs, "t1.txt", {"home/t1.txt"}},
        NameCase{"PageWithoutExtension", Command::WebPage, "page", {"home/page.html"}},
        NameCase{"PageWithItsExtension", Command::WebPage, "page.htm", {"home/page.htm"}},
        NameCase{"PicturesWithoutExtension", Command::Pictures, "ab", {"home/ab 1.bmp"}},
        NameCase{"PicturesWithTheirExtension", Command::Pictures, "ab.bmp", {"home/ab 1.bmp"}},
        NameCase{"PicturesUpperCase", Command::Pictures, "AB.BMP", {"home/AB 1.bmp"}},
        NameCase{"PicturesWithAnotherExtension", Command::Pictures, "ab.png", {"home/ab.png 1.bmp"}}),
    [](const auto& info) { return std::string(info.param.name); });

class DialogFolderTest : public TypedNamesTest {};

TEST_F(DialogFolderTest, StartsInTheHomeFolderThenInTheFolderOfTheLastScore) {
    for (int slot = RecentFile1; slot <= RecentFile4; ++slot)
        t.settings.ChangeParamètre(slot, QString());
    t.app.core.CurrentFile.clear();
    const QString saved = t.Path(QStringLiteral("home/t1"));
    t.fileDialogs.saveAnswers << saved;
    Run(Command::SaveAs);
    ASSERT_EQ(t.fileDialogs.saveRequests.size(), 1u);
    EXPECT_EQ(t.fileDialogs.saveRequests[0].initialFolder, QDir::homePath());
    Run(Command::WebPage);
    ASSERT_EQ(t.fileDialogs.saveRequests.size(), 2u);
    EXPECT_EQ(t.fileDialogs.saveRequests[1].initialFolder, t.Path(QStringLiteral("home")));
    // A new score has no file: the most recent one gives the folder.
    t.app.core.Dirty = false;
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(t.fileDialogs.openRequests.size(), 1u);
    EXPECT_EQ(t.fileDialogs.openRequests[0].initialFolder, t.Path(QStringLiteral("home")));
}

} // namespace
