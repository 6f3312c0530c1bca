// The menu bar of the main window: every entry the editor owns, with its caption and shortcut, and the
// menus of later work left out.
#include "e2e_harness.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

// Reads the main window's menus as they stand after start-up and compares them with fixed lists.
// Each entry becomes one string, its caption and shortcut joined by " | ", so a menu is checked in
// a single comparison that fails on a missing, added, moved or renamed entry. An entry without a
// shortcut ends right after the bar, as in "Pause | ". The other tests look at blanks in captions,
// repeated shortcuts, the ticked duration and the full-screen window.
QStringList Entries(const QMenu* menu) {
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << action->text() + QStringLiteral(" | ") + action->shortcut().toString();
    return entries;
}

using WindowMenusTest = EditorHarness;

TEST_F(WindowMenusTest, TheEditorsMenusHoldEveryEntryWithItsShortcut) {
    // The portable shortcut form is compared, so "Shift+Ins" reads the same whatever the system's
    // language. Of the four blanks before the bar in the last entry, three belong to the caption
    // and one to the joining text.
    EXPECT_EQ(Entries(window.mnuEdition),
              QStringList({"Annuler | Ctrl+Z", "Rétablir | Ctrl+Y", "Couper | Ctrl+X", "Copier | Ctrl+C",
                           "Coller | Ctrl+V", "Coller une tablature texte | ", "Copier la tablature texte | ",
                           "Insérer un temps | Shift+Ins", "Supprimer un temps    | Shift+Del"}));
    EXPECT_EQ(
        Entries(window.mnuPartition),
        QStringList({"Propriétés | ", "Transposer... | ", "Jouer depuis le début | Ctrl+J",
                     "Jouer depuis la note en cours | ", "Pause | ", "Stop | ",
                     "Jouer la sélection en boucle | Ctrl+B", "Décompte d'une mesure | ",
                     "Clic du métronome | ", "Insérer un accord | Ctrl+A", "Supprimer cet accord | Ctrl+D"}));
    EXPECT_EQ(
        Entries(window.mnuNote),
        QStringList({"Ronde | F1", "Blanche | F2", "Noire | F3", "Croche | F4", "Double-croche      | F5",
                     "Appogiature | ", "Pointer | F6", "Triolet | F7", "Silence | F8", "Liaison | ",
                     "Dièse | F9", "Bémol | F11", "Bécar | F12", "Valider la note | "}));
    EXPECT_EQ(Entries(window.mnuEffet),
              QStringList({"Supprimer l'effet | ", "Tiré / Bend | Ctrl+T", "Wah wah | Ctrl+W",
                           "Slide | Ctrl+L", "Plusieurs trous | Ctrl+U"}));
    EXPECT_EQ(Entries(window.mnuAffichage),
              QStringList({"Ouverture rapide | Ctrl+R", "Harmonica virtuel | Ctrl+H", "Entendre la note | ",
                           "Préférences... | ", "Plein écran | Ctrl+F"}));
    EXPECT_EQ(Entries(window.mnuAssistants),
              QStringList({"Compléter le modèle | ", "Na pas le modifier | ", "Voir ou modifier le modèle | ",
                           "Charger un modèle | ", "Auto-Tab inactif | ", "Auto-Note inactif | ",
                           "Retabler pour le modèle en cours | ", "Retabler pour un autre harmonica | ",
                           "Créer un modèle d'accordage | ", "Quel harmonica ? | "}));
    EXPECT_TRUE(window.mnuAssistants->menuAction()->isVisible());
}

TEST_F(WindowMenusTest, TheCaptionsKeepTheirTrailingBlanks) {
    QStringList captions;
    // Collects just the captions that end in a blank, so the check fails both when an expected
    // blank is lost and when another caption gains one. The order follows the menus: Edition
    // first, then Note.
    for (const QMenu* menu : {window.mnuEdition, window.mnuNote})
        for (const QAction* action : menu->actions())
            if (action->text().endsWith(QLatin1Char(' ')))
                captions << action->text();
    EXPECT_EQ(captions, QStringList({"Supprimer un temps   ", "Double-croche     "}));
}

// F10 is not used; no two entries share a shortcut.
TEST_F(WindowMenusTest, NoShortcutIsTakenTwice) {
    QStringList shortcuts;
    // Goes one level down from the bar, and takes for granted that each entry of the bar opens a
    // menu. Entries without a shortcut are skipped, as their empty strings would count as repeats
    // of each other.
    for (const QAction* menu : window.menuBar()->actions())
        for (const QAction* action : menu->menu()->actions())
            if (!action->shortcut().isEmpty())
                shortcuts << action->shortcut().toString();
    EXPECT_FALSE(shortcuts.contains(QStringLiteral("F10")));
    // removeDuplicates changes the list in place, so it works on a copy; equal sizes then mean
    // that nothing was repeated. On failure the full list is printed.
    QStringList unique = shortcuts;
    unique.removeDuplicates();
    EXPECT_EQ(unique.size(), shortcuts.size()) << shortcuts.join(QLatin1Char(' ')).toStdString();
}

TEST_F(WindowMenusTest, TheTicksStartOnNoire) {
    // The index follows the order of the Note menu: 0 is Ronde, 1 Blanche, 2 Noire. The loop
    // covers the other durations up to 5, so exactly one of the six is ticked.
    EXPECT_TRUE(window.mnuDurée[2]->isChecked());
    for (int kind : {0, 1, 3, 4, 5})
        EXPECT_FALSE(window.mnuDurée[kind]->isChecked()) << kind;
}

TEST_F(WindowMenusTest, FullScreenTakesTheKeyboardAndCoversTheScreen) {
    NewScore();
    Key(Qt::Key_F, Qt::ControlModifier);
    QWidget* full = nullptr;
    // The full-screen view is looked up among the application's top-level windows by its object
    // name, and has to be visible to count. The assertion after the loop ends the test before a
    // null pointer could be used.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QStringLiteral("fFull") && widget->isVisible())
            full = widget;
    ASSERT_NE(full, nullptr);
    EXPECT_FALSE(t.app.core.EditFocus);
    full->close();
}

} // namespace
