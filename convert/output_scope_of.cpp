#include "convert/output_scope_of.h"

#include "app/application.h"

OutputScope OutputScopeOf(Application& app, OutputHost& host) {
    FileWriter& writer = *app.fileWriter;
    return OutputScope{app.score,  app.core,      app.display, app.layout,      app.draw, app.eventDraw,
                       app.errors, *app.settings, app.prompts, app.fileDialogs, writer,   host};
}
