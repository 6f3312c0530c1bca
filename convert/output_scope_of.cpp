#include "convert/output_scope_of.h"

#include "app/application.h"

OutputScope OutputScopeOf(Application& app, OutputHost& host) {
    return OutputScope{app.drawing, app.prompts, app.fileDialogs, *app.fileWriter, host};
}
