// The surface's cache of fonts and texts, bounded so that a long session does not grow it without end.
#include "platform/paint/paint_cache.h"

namespace {

constexpr int kMostTexts = 4000;

} // namespace

double MeasuredFont::Width(const QString& text) {
    auto found = widths.find(text);
    if (found == widths.end()) {
        if (widths.size() >= kMostTexts) {
            widths.clear();
        }
        found = widths.insert(text, metrics.horizontalAdvance(text));
    }
    return *found;
}

const QStaticText& MeasuredFont::Laid(const QString& text, const QTransform& transform) {
    auto found = texts.find(text);
    if (found == texts.end()) {
        if (texts.size() >= kMostTexts) {
            texts.clear();
        }
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(transform, font);
        found = texts.insert(text, laid);
    }
    return *found;
}

MeasuredFont& PaintCache::Font(const FontSpec& spec, QFont (*make)(const FontSpec&)) {
    for (const auto& known : fonts_) {
        const FontSpec& k = known->spec;
        if (k.size == spec.size && k.bold == spec.bold && k.italic == spec.italic && k.name == spec.name) {
            return *known;
        }
    }
    fonts_.push_back(std::make_unique<MeasuredFont>(spec, make(spec)));
    return *fonts_.back();
}
