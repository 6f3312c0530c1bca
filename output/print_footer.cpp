// The footer texts of printed pages.
#include "output/print_footer.h"

#include "core/score.h"
#include "core/settings_source.h"

namespace {

bool IsVrai(SettingsSource& settings, int index) {
    const LooseValue value = settings.ExtractParamètre(index);
    return value.IsText() && value.ToText() == QStringLiteral("Vrai");
}

} // namespace

FooterParts ReadFooterParts(SettingsSource& settings) {
    return FooterParts{IsVrai(settings, PrintFooterTitle), IsVrai(settings, PrintFooterAuthor),
                       IsVrai(settings, PrintFooterPage)};
}

QString FooterHeading(const FooterParts& parts, const ScoreState& score, ErrorReporter& errors,
                      SettingsSource& settings) {
    QString heading;
    if (parts.title) {
        heading = ExtractPropriété(score, 0, errors, settings).ToText();
    }
    if (parts.author) {
        const QString author = ExtractPropriété(score, 1, errors, settings).ToText();
        heading = parts.title ? author + QStringLiteral(" - ") + heading : author;
    }
    return heading;
}

QString FooterText(const FooterParts& parts, const QString& heading, int page) {
    return parts.page ? heading + QStringLiteral(".  Page ") + QString::number(page) : heading;
}
