// Laying the loaded score out once, from the first line, and finding the width its widest bar needs.
#include "convert/score_layout.h"

#include "app/application.h"
#include "convert/console_services.h"
#include "render/layout.h"

#include <memory>

void LayOutScoreAsShown(Application& app, int widthTwips) {
    app.display.FirstVisibleLine = 0;
    LayoutScore(app.layout, app.score, app.display, app.errors, widthTwips);
}

bool ScoreFitsWidth(Application& app, int widthTwips) {
    // A layout of its own, told to a journal of its own: the application's keeps what it knows.
    const auto layout = std::make_unique<LayoutState>();
    ConsolePrompts quiet;
    ErrorReporter errors(quiet);
    LayoutScore(*layout, app.score, app.display, errors, widthTwips);
    return !errors.Journal().contains(QStringLiteral("trop petite"));
}

int NarrowestFittingWidth(Application& app, int fromTwips, int toTwips) {
    if (!ScoreFitsWidth(app, toTwips)) {
        return 0;
    }
    // A bar that fits a width fits every wider one.
    int low = fromTwips;
    int high = toTwips;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (ScoreFitsWidth(app, middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return high;
}
