// The surface's cache of fonts and texts, bounded so that a long session does not grow it without end.
#include "platform/paint/paint_cache.h"

#include "platform/paint/glyph_art.h"

#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace {

constexpr int kMostTexts = 4000;
constexpr int kMostGlyphs = 2000;
constexpr int kLargestGlyph = 256; // device pixels a side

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

const QList<QGlyphRun>& MeasuredFont::Runs(const QString& text) {
    auto found = runs.find(text);
    if (found == runs.end()) {
        if (runs.size() >= kMostTexts) {
            runs.clear();
        }
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid()) {
            line.setPosition(QPointF(0, 0));
        }
        layout.endLayout();
        found = runs.insert(text, layout.glyphRuns());
    }
    return *found;
}

MeasuredFont& PaintCache::Font(const FontSpec& request, QFont (*make)(const FontSpec&)) {
    for (const auto& known : fonts_) {
        const FontSpec& k = known->request;
        if (k.size == request.size && k.bold == request.bold && k.italic == request.italic &&
            k.name == request.name) {
            return *known;
        }
    }
    fonts_.push_back(std::make_unique<MeasuredFont>(request, make(request)));
    return *fonts_.back();
}

const QImage& PaintCache::Glyph(Picture picture, const QRectF& device, double devicePixelRatio) {
    if (device.width() > kLargestGlyph || device.height() > kLargestGlyph || device.isEmpty()) {
        return none_;
    }
    const quint64 phaseX = quint64(std::lround(device.left() * 4)) & 3;
    const quint64 phaseY = quint64(std::lround(device.top() * 4)) & 3;
    const quint64 width = quint64(std::lround(device.width() * 4));
    const quint64 height = quint64(std::lround(device.height() * 4));
    const quint64 key =
        (quint64(int(picture)) << 48) | (width << 30) | (height << 12) | (phaseX << 2) | phaseY;
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) {
        return *found;
    }
    if (glyphs_.size() >= kMostGlyphs) {
        glyphs_.clear();
    }
    const QRectF placed(phaseX / 4.0, phaseY / 4.0, width / 4.0, height / 4.0);
    QImage image(int(std::ceil(placed.right())) + 1, int(std::ceil(placed.bottom())) + 1,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        PaintGlyph(painter, picture, placed);
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return *glyphs_.insert(key, image);
}
