// The toolbars of the main window: buttons in order with their tooltips, the hidden ones, the pressed
// state that follows the note being entered, and their pictures at 100 % and 200 %.
#include "e2e_harness.h"

#include "editor/toolbar_state.h"
#include "editor/ui/play_toolbar.h"
#include "editor/ui/toolbar_icons.h"
#include "editor/ui/toolbars.h"

#include <QImage>
#include <QMenu>
#include <QToolBar>
#include <optional>

namespace {

QStringList DescriptionsAndTooltips(const CommandToolbar* toolbar, const std::vector<ToolbarButton>& table) {
    QStringList shown;
    for (const ToolbarButton& entry : table) {
        const QAction* button = toolbar->Button(entry.description);
        shown << entry.description + QStringLiteral(" | ") +
                     (button ? button->toolTip() : QStringLiteral("?"));
    }
    return shown;
}

// The groups as the separators show them: descriptions of the visible buttons, "|" for a visible separator.
QString VisibleGroups(const QToolBar* toolbar) {
    QStringList items;
    for (const QAction* action : toolbar->actions()) {
        if (!action->isVisible())
            continue;
        items << (action->isSeparator() ? QStringLiteral("|") : action->text());
    }
    return items.join(QLatin1Char(' '));
}

// The inked area in pixels, a half-covered pixel counting one half.
double InkedArea(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    double inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) / 255.0;
    return inked;
}

using WindowToolbarsTest = EditorHarness;

TEST_F(WindowToolbarsTest, MainToolbarHoldsItsFifteenButtonsInOrderWithTheirTooltips) {
    EXPECT_EQ(DescriptionsAndTooltips(window.tMain, MainToolbarButtons()),
              QStringList({"Nouveau | Nouveau", "Ouvrir | Ouvrir", "Enregistrer | Enregistrer",
                           "Imprimer | Imprimer", "Annuler | Annuler l'action", "Couper | Couper",
                           "Copier | Copier", "Coller | Coller", "Insérer | Insérer un temps",
                           "Supprimer | Supprimer le temps", "Options | Options",
                           "Modèle | Modèle d'harmonica", "Propriétés | Propriétés de la partition",
                           "Signature | Signature", "APropos | A propos de Brisalto..."}));
}

// Every button of the main toolbar has its command in the assembled window: all show, in their groups.
TEST_F(WindowToolbarsTest, EveryMainToolbarButtonShowsInItsGroup) {
    EXPECT_EQ(VisibleGroups(window.tMain),
              QStringLiteral("Nouveau Ouvrir Enregistrer | Imprimer | Annuler | Couper Copier Coller | "
                             "Insérer Supprimer | Options Modèle | Propriétés Signature | APropos"));
}

// A button stays hidden until it has a command, and a separator shows only between two groups that both
// have a visible button.
TEST(CommandToolbarTest, ButtonsWithoutACommandStayHidden) {
    CommandToolbar toolbar(QStringLiteral("tMain"), MainToolbarButtons());
    for (const QString& description : {QStringLiteral("Nouveau"), QStringLiteral("Imprimer"),
                                       QStringLiteral("Modèle"), QStringLiteral("APropos")})
        toolbar.SetCommand(description, [] {});
    EXPECT_EQ(toolbar.ShownButtons(), QStringList({"Nouveau", "Imprimer", "Modèle", "APropos"}));
    const QString shown = VisibleGroups(&toolbar);
    EXPECT_EQ(shown, QStringLiteral("Nouveau | Imprimer | Modèle | APropos")) << shown.toStdString();
}

TEST_F(WindowToolbarsTest, EditToolbarHoldsItsButtonsInOrderWithTheirTooltips) {
    EXPECT_EQ(DescriptionsAndTooltips(window.tEdit, EditToolbarButtons()),
              QStringList({"Texte | Texte au dessus de la note", "Ronde | Ronde", "Blanche | Blanche",
                           "Noire | Noire", "Croche | Croche", "DblCroche | Double croche",
                           "Appogiature | Appogiature", "Pointer | Pointer", "Triolet | Triolet",
                           "Silence | Silence", "Liaison | Liaison", "Dièse | Dièse", "Bémol | Bémol",
                           "Bécar | Bécarre", "Barre | Barre de mesure", "Souffler | Souffler",
                           "Aspirer | Aspirer", "Accord | Insérer un accord", "Valider | Valider la note"}));
    const QString shown = VisibleGroups(window.tEdit);
    EXPECT_TRUE(shown.contains(QStringLiteral("Ronde Blanche Noire Croche DblCroche Appogiature | Pointer "
                                              "Triolet Silence Liaison | Dièse Bémol Bécar |")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("| Souffler Aspirer |"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("| Valider"))) << shown.toStdString();
}

TEST_F(WindowToolbarsTest, TheToolbarsStandAboveTheScoreAndThePlayBarBelowIt) {
    EXPECT_EQ(window.toolBarArea(window.tMain), Qt::TopToolBarArea);
    EXPECT_EQ(window.toolBarArea(window.tEdit), Qt::TopToolBarArea);
    EXPECT_EQ(window.toolBarArea(window.tPlay), Qt::BottomToolBarArea);
    EXPECT_LT(window.tMain->geometry().bottom(), window.tEdit->geometry().top() + 1);
    EXPECT_LE(window.tEdit->geometry().bottom(), window.ScoreView()->geometry().top());
    EXPECT_LE(window.ScoreView()->geometry().bottom(), window.tPlay->geometry().top());
}

struct BufferCase {
    const char* name;
    std::function<void(NoteBufferRecord&)> set;
    QStringList pressed;
    QStringList noteTicks;
    QStringList effectTicks;
};

TEST_F(WindowToolbarsTest, TheToolbarAndTheMenusShowTheNoteBeingEntered) {
    const std::vector<BufferCase> cases{
        {"start", [](NoteBufferRecord&) {}, {"Noire"}, {"Noire"}, {}},
        {"ronde dotted sharp",
         [](NoteBufferRecord& b) {
             b.Kind = 0;
             b.Dotted = true;
             b.Accidental = 1;
         },
         {"Ronde", "Pointer", "Dièse"},
         {"Ronde", "Pointer", "Dièse"},
         {}},
        {"appogiature flat triplet",
         [](NoteBufferRecord& b) {
             b.Kind = 5;
             b.Accidental = 2;
             b.Triplet = true;
         },
         {"Appogiature", "Triolet", "Bémol"},
         {"Appogiature", "Triolet", "Bémol"},
         {}},
        {"double croche rest natural wah",
         [](NoteBufferRecord& b) {
             b.Kind = 4;
             b.Rest = true;
             b.Accidental = 3;
             b.Effect = 2;
         },
         {"DblCroche", "Silence", "Bécar"},
         {"Double-croche     ", "Silence", "Bécar"},
         {"Wah wah"}},
        {"croche slur bend",
         [](NoteBufferRecord& b) {
             b.Kind = 3;
             b.Slur = true;
             b.Effect = 1;
         },
         {"Croche", "Liaison"},
         {"Croche", "Liaison"},
         {"Tiré / Bend"}},
        {"blanche slide",
         [](NoteBufferRecord& b) {
             b.Kind = 1;
             b.Effect = 3;
         },
         {"Blanche"},
         {"Blanche"},
         {"Slide"}},
        {"values out of range press nothing",
         [](NoteBufferRecord& b) {
             b.Kind = 9;
             b.Accidental = 7;
             b.Effect = 5;
         },
         {},
         {},
         {}},
    };
    for (const BufferCase& c : cases) {
        NoteBufferRecord buffer;
        c.set(buffer);
        t.app.editor.NoteBuffer = buffer;
        window.UpdateEditToolbar();
        EXPECT_EQ(Pressed(window.tEdit), c.pressed) << c.name;
        EXPECT_EQ(Ticked(window.mnuNote), c.noteTicks) << c.name;
        EXPECT_EQ(Ticked(window.mnuEffet), c.effectTicks) << c.name;
    }
}

TEST_F(WindowToolbarsTest, NothingChangesWhileTheImportHoldsTheWindow) {
    t.app.editor.NoteBuffer.Kind = 0;
    t.app.core.ImportBusy = true;
    window.UpdateEditToolbar();
    EXPECT_EQ(Pressed(window.tEdit), QStringList({"Noire"}));
    EXPECT_FALSE(EditToolbarStateFor(t.app.core, t.app.editor.NoteBuffer).has_value());
    t.app.core.ImportBusy = false;
}

TEST_F(WindowToolbarsTest, TheResetShowsTheFreshBufferThroughTheHook) {
    t.app.editor.NoteBuffer.Kind = 4;
    window.UpdateEditToolbar();
    ASSERT_TRUE(t.app.hooks.UpdateEditToolbar);
    NewScore();
    EXPECT_EQ(Pressed(window.tEdit), QStringList({"Noire"}));
    EXPECT_EQ(Ticked(window.mnuNote), QStringList({"Noire"}));
}

TEST_F(WindowToolbarsTest, EveryVisibleButtonHasItsOwnPictureSharpAtBothScales) {
    QStringList descriptions = window.tMain->ShownButtons() + window.tEdit->ShownButtons();
    QSet<QByteArray> distinct;
    for (const QString& description : descriptions) {
        SCOPED_TRACE(description.toStdString());
        ASSERT_TRUE(HasToolbarArtwork(description));
        const QPixmap normal = ToolbarPixmap(description, 1.0);
        const QPixmap doubled = ToolbarPixmap(description, 2.0);
        EXPECT_EQ(normal.size(), QSize(kToolbarIconSize, kToolbarIconSize));
        EXPECT_EQ(doubled.size(), QSize(2 * kToolbarIconSize, 2 * kToolbarIconSize));
        EXPECT_EQ(doubled.deviceIndependentSize(), QSizeF(kToolbarIconSize, kToolbarIconSize));
        const double small = InkedArea(normal);
        const double large = InkedArea(doubled);
        EXPECT_GT(small, 15);
        // Drawn again at twice the size, not stretched: the area grows about fourfold.
        EXPECT_GT(large, 3.5 * small);
        EXPECT_LT(large, 4.5 * small);
        // The 200 % picture is not the 100 % one enlarged pixel by pixel.
        const QImage enlarged =
            normal.toImage().scaled(doubled.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        EXPECT_NE(enlarged.convertToFormat(QImage::Format_ARGB32),
                  doubled.toImage().convertToFormat(QImage::Format_ARGB32));
        const QImage image = normal.toImage();
        distinct.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
        const QIcon icon = ToolbarIcon(description);
        EXPECT_EQ(icon.pixmap(QSize(kToolbarIconSize, kToolbarIconSize), 2.0).toImage(), doubled.toImage());
    }
    EXPECT_EQ(distinct.size(), descriptions.size());
}

} // namespace
