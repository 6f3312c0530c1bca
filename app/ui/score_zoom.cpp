// Zooming the score view of the main window.
#include "app/ui/score_zoom.h"

#include "app/application.h"
#include "app/editor_scope_of.h"
#include "app/ui/main_window.h"
#include "editor/cursor.h"
#include "render/zoom.h"

#include <QKeySequence>
#include <QShortcut>

namespace {

// After the zoom changed: the layout for the view's new width, and the edit box back on its note.
void ShowZoomedScore(Application& app, fMain& window) {
    window.RedrawScore();
    // While playing, the playback places its own marks; the cursor comes back when it stops.
    if (!app.core.ScoreLoaded || app.playback.Playing)
        return;
    EditorScope& scope = EditorScopeOf(app);
    SelectNote(scope, app.score.CurrentNote, true);
    ScrollToCurrentNote(scope.cursorLayout);
}

void ResetScoreViewZoom(Application& app, fMain& window) {
    if (ResetZoom(app.display, *app.settings))
        ShowZoomedScore(app, window);
}

} // namespace

void ZoomScoreView(Application& app, fMain& window, int steps) {
    if (ChangeZoom(app.display, *app.settings, steps))
        ShowZoomedScore(app, window);
}

void AddZoomShortcuts(Application& app, fMain& window) {
    // Ctrl+= is Ctrl+plus without the Shift key on the keyboards that put + over =.
    const std::pair<QKeySequence, int> keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_Plus), 1},
                                                 {QKeySequence(Qt::CTRL | Qt::Key_Equal), 1},
                                                 {QKeySequence(Qt::CTRL | Qt::Key_Minus), -1}};
    for (const auto& [key, steps] : keys) {
        auto* shortcut = new QShortcut(key, &window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &window,
                         [&app, &window, steps = steps] { ZoomScoreView(app, window, steps); });
    }
    auto* reset = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), &window);
    reset->setContext(Qt::WindowShortcut);
    QObject::connect(reset, &QShortcut::activated, &window,
                     [&app, &window] { ResetScoreViewZoom(app, window); });
}
