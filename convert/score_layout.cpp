// Laying the loaded score out once, from the first line.
#include "convert/score_layout.h"

#include "app/application.h"
#include "render/layout.h"

void LayOutScoreAsShown(Application& app, int widthTwips) {
    app.display.FirstVisibleLine = 0;
    LayoutScore(app.layout, app.score, app.display, app.errors, widthTwips);
}
