// The footer of printed pages: title, author and page number as the print settings ask.
#pragma once

#include <QString>

class ErrorReporter;
class SettingsSource;
struct ScoreState;

// What the footer settings (title, author, page) say, each on only when it holds "Vrai".
struct FooterParts {
    bool title = false;
    bool author = false;
    bool page = false;
};
FooterParts ReadFooterParts(SettingsSource& settings);

// H: the title, the author alone, or the author, " - " and the title, as the parts ask.
QString FooterHeading(const FooterParts& parts, const ScoreState& score, ErrorReporter& errors,
                      SettingsSource& settings);
// The footer of page n: H, then ".  Page " and n when the page part is on.
QString FooterText(const FooterParts& parts, const QString& heading, int page);
