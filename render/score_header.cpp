// The heading band: the texts of record 0 in the fonts, sizes and colours of the settings.
#include "render/score_header.h"

#include "render/draw_text.h"
#include "render/redraw.h"

#include <optional>

namespace {

struct HeaderFont {
    QString name;
    double size = 0;
    Color color = kBlack;
};

// The font of settings (name, size, colour) at `first`, `first` + 1, `first` + 2; none when the size or the
// colour is not a number, and the text is then left out.
std::optional<HeaderFont> FontSettings(SettingsSource& settings, int first) {
    bool sizeOk = false;
    bool colorOk = false;
    HeaderFont font;
    font.name = settings.ExtractParamètre(first).ToText();
    font.size = settings.ExtractParamètre(first + 1).ToText().toDouble(&sizeOk);
    font.color = static_cast<Color>(settings.ExtractParamètre(first + 2).ToText().toLongLong(&colorOk));
    if (!sizeOk || !colorOk || font.size <= 0) {
        return std::nullopt;
    }
    return font;
}

QString Property(RedrawScope& scope, int field) {
    return ExtractPropriété(scope.score, field, scope.errors, scope.settings).ToText();
}

void DrawHeaderText(RedrawScope& scope, Surface& surface, const QString& text, int x, int y,
                    const std::optional<HeaderFont>& font, bool bold) {
    if (!font) {
        return;
    }
    DrawText(scope.display, surface, text, x, y, font->name, font->size, bold, font->color, false);
}

} // namespace

void DrawHeader(RedrawScope& scope, Surface& surface) {
    const int top = scope.display.TopMargin;
    DrawHeaderText(scope, surface, Property(scope, 0), kCentreBetweenMargins, top + 100,
                   FontSettings(scope.settings, TitleFont), true);
    const QString harmonica = Property(scope, 3);
    if (!harmonica.isEmpty()) {
        DrawHeaderText(scope, surface, QStringLiteral("Harmonica : ") + harmonica, kCentreBetweenMargins,
                       top + 550, FontSettings(scope.settings, HarmoFont), false);
    }
    const std::optional<HeaderFont> authorFont = FontSettings(scope.settings, AuthorFont);
    DrawHeaderText(scope, surface, Property(scope, 1), kEndAtRightMargin, top + 1500, authorFont, false);
    DrawHeaderText(scope, surface, Property(scope, 2), kStartAtLeftMargin, top + 1500, authorFont, false);
}
