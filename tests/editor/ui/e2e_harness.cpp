// The whole editor offscreen: the real application and main window over a temporary program folder, with
// scripted prompts and file dialogs, driven by keys, clicks and menu entries.
#include "e2e_harness.h"
#include "app/files_scope_of.h"

#include "app/ui/program.h"
#include "core/score.h"
#include "editor/ui/toolbars.h"
#include "files/score_file.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

namespace {

// Activation goes through the window system's queue, which a loaded machine serves late.
constexpr int kActivationPatienceMs = 60000;

} // namespace

// The player factory returns null, so tests run without a media player.
EditorHarness::EditorHarness() : program(t.app, [] { return std::unique_ptr<MediaPlayer>(); }) {
    t.ViewAtOneHundredPercent();
    program.StartUp(false);
    window.resize(1280, 800);
    // EXPECT records a timeout as a failure but doesn't stop the constructor.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kActivationPatienceMs));
}

EditorHarness::~EditorHarness() {
    // Cleared before closing, so the window closes as it would for an unmodified score, whatever
    // the test changed.
    t.app.core.Dirty = false;
    window.close();
}

void EditorHarness::NewScore() {
    window.mnuNouveau->trigger();
    QCoreApplication::processEvents();
}

void EditorHarness::OpenScoreWith(const QStringList& events) {
    const QString path = t.Path(QStringLiteral("fixture.bsl"));
    // events[0] goes to record 2, so 32 events fill records 2 to 33 and note n sits in record n +
    // 1. Records past the list aren't cleared here.
    for (int i = 0; i < events.size(); ++i)
        t.app.score.Partition[2 + i] = events[i];
    SaveScore(FilesScopeOf(t.app), path, false);
    // The answer must be queued before the trigger, which runs the menu command before it returns.
    t.fileDialogs.openAnswers << path;
    window.mnuOuvrir->trigger();
    QCoreApplication::processEvents();
}

QWidget* EditorHarness::KeyTarget() const {
    if (auto* box = window.findChild<QWidget*>(QStringLiteral("pctEdit")); box && box->isVisible())
        return box;
    return const_cast<fMain*>(&window);
}

void EditorHarness::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // A dialog that closed may leave no window active, and the menu shortcuts act in the active one.
    if (!window.isActiveWindow()) {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kActivationPatienceMs));
    }
    // Looked up for each key, after activation, because an earlier key may have shown or hidden
    // the edit box.
    QWidget* target = KeyTarget();
    target->setFocus();
    QTest::keyClick(target, key, modifiers);
}

// Takes 0 to 9, as Qt's digit keys are consecutive: 4 gives Key_4. Ten is entered as 1, then 0.
// The keypad modifier tells these from the main row's digits.
void EditorHarness::KeypadDigit(int digit) {
    Key(static_cast<Qt::Key>(Qt::Key_0 + digit), Qt::KeypadModifier);
}

void EditorHarness::Keys(const QList<Qt::Key>& keys) {
    for (Qt::Key key : keys)
        Key(key);
}

// The caption must match exactly, and the first match wins. A miss fails the test without stopping
// it and returns null, so callers check the result.
QAction* EditorHarness::Entry(QMenu* menu, const QString& caption) const {
    for (QAction* action : menu->actions())
        if (action->text() == caption)
            return action;
    ADD_FAILURE() << "no entry " << caption.toStdString() << " in " << menu->title().toStdString();
    return nullptr;
}

void EditorHarness::Choose(QMenu* menu, const QString& caption) {
    if (QAction* entry = Entry(menu, caption))
        entry->trigger();
}

void EditorHarness::Click(CommandToolbar* toolbar, const QString& description) {
    QAction* button = toolbar->Button(description);
    // A failed ASSERT leaves only this method; the calling test goes on.
    ASSERT_NE(button, nullptr) << description.toStdString();
    ASSERT_TRUE(button->isVisible()) << description.toStdString();
    button->trigger();
}

// "2¤6¤4¤" splits into "2", "6", "4" and a last empty string, so field 1 is "6". An index past the
// end also gives an empty string, like a blank field.
QString EditorHarness::Field(int index, int field) const {
    const QStringList fields = Record(index).split(QStringLiteral("¤"));
    return field < fields.size() ? fields[field] : QString();
}

QString EventRecord(const QStringList& fields) {
    QString record;
    for (const QString& field : fields)
        record += field + QStringLiteral("¤");
    return record;
}

QStringList Pressed(const CommandToolbar* toolbar) {
    QStringList pressed;
    for (const QAction* action : toolbar->actions())
        if (action->isChecked())
            pressed << action->text();
    return pressed;
}

// Captions come in menu order; entries that can't be checked are left out, since isChecked is
// false for them.
QStringList Ticked(const QMenu* menu) {
    QStringList ticked;
    for (const QAction* action : menu->actions())
        if (action->isChecked())
            ticked << action->text();
    return ticked;
}
