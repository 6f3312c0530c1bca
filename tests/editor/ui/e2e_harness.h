// The whole editor offscreen: the real application and main window over a temporary program folder, with
// scripted prompts and file dialogs, driven by keys, clicks and menu entries.
#pragma once

#include "app/ui/program.h"
#include "support/test_app.h"

#include <QAction>
#include <QApplication>
#include <QStringList>
#include <gtest/gtest.h>

class QMenu;
class CommandToolbar;

class EditorHarness : public ::testing::Test {
protected:
    EditorHarness();
    ~EditorHarness() override;

    // "Nouveau" from the File menu: an empty score with the cursor on the signature.
    void NewScore();
    // Writes `events` as records 2.. of a score file and opens it.
    void OpenScoreWith(const QStringList& events);

    // The widget that owns the keyboard while editing: the edit box when there is one, else the window.
    QWidget* KeyTarget() const;
    // One key pressed and released in the edit box.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void KeypadDigit(int digit);
    void Keys(const QList<Qt::Key>& keys);

    // The menu entry of `menu` with this caption (asserts it exists).
    QAction* Entry(QMenu* menu, const QString& caption) const;
    void Choose(QMenu* menu, const QString& caption);
    void Click(CommandToolbar* toolbar, const QString& description);

    // Field `field` of record `index` as text.
    QString Field(int index, int field) const;
    const QString& Record(int index) const { return t.app.score.Partition[index]; }
    int CurrentNote() const { return t.app.score.CurrentNote; }

    TestApp t;
    EditorProgram program;
    fMain& window = program.window;
};

// The visible window of that class, or null. Several dialogs have no meta-object of their own, so
// the search goes by the C++ type.
template <typename Window> Window* Shown() {
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* window = dynamic_cast<Window*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// The 13 fields of an event record, "¤" after each.
QString EventRecord(const QStringList& fields);

// The captions of the checked buttons of a toolbar, and of the ticked entries of a menu.
QStringList Pressed(const CommandToolbar* toolbar);
QStringList Ticked(const QMenu* menu);
