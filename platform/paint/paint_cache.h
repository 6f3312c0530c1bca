// What the QPainter surface keeps between redraws: fonts with their metrics, measured widths, laid-out texts.
#pragma once

#include "platform/surface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QStaticText>
#include <QTransform>
#include <memory>
#include <vector>

// One font of the drawing. A redraw prints the same few texts (hole numbers, bar numbers) many times.
struct MeasuredFont {
    MeasuredFont(const FontSpec& request, const QFont& font) : request(request), font(font), metrics(font) {}
    double Width(const QString& text);
    // The text laid out once for the painter's transform.
    const QStaticText& Laid(const QString& text, const QTransform& transform);
    // The text shaped once into glyph runs, its top-left corner at (0, 0): a PDF is given glyphs, since it
    // would lay out a static text again at every print.
    const QList<QGlyphRun>& Runs(const QString& text);

    FontSpec request;
    QFont font;
    QFontMetricsF metrics;
    QHash<QString, double> widths;
    QHash<QString, QStaticText> texts;
    QHash<QString, QList<QGlyphRun>> runs;
};

class PaintCache {
public:
    // `picture` rasterised into `device` (device pixels, its corner within the first pixel), with the
    // picture's pixel ratio; quarter-pixel phases keep the place exact enough. Null when too large to keep.
    const QImage& Glyph(Picture picture, const QRectF& device, double devicePixelRatio);
    // The font of `request`, made with `make` the first time.
    MeasuredFont& Font(const FontSpec& request, QFont (*make)(const FontSpec&));

private:
    // Few fonts serve a whole drawing: a short list is the quickest to search.
    std::vector<std::unique_ptr<MeasuredFont>> fonts_;
    QHash<quint64, QImage> glyphs_;
    QImage none_;
};
