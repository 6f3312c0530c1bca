// The web page needs no drawing: the export writes the page of the layout.
#include "convert/convert_web_page.h"

#include "app/application.h"
#include "convert/convert_options.h"
#include "convert/output_scope_of.h"
#include "convert/score_layout.h"
#include "output/html_export.h"

bool WriteWebPage(Application& app, const ConvertOptions& options, QString& error) {
    NullOutputHost host;
    OutputScope scope = OutputScopeOf(app, host);
    LayOutScoreAsShown(app, options.widthTwips);
    QString why;
    if (!WriteHtmlPage(scope, options.outputPath, why)) {
        error = QStringLiteral("cannot write the web page %1: %2").arg(options.outputPath, why);
        return false;
    }
    return true;
}
