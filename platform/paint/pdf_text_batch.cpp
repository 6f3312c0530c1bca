// Texts of a PDF page grouped by font and colour until something of another colour is drawn over them.
#include "platform/paint/pdf_text_batch.h"

#include <QPainter>
#include <algorithm>

void PdfTextBatch::Add(const QGlyphRun& run, QPointF origin, const QColor& ink, const QRectF& area) {
    const QRawFont font = run.rawFont();
    auto group = std::find_if(groups_.begin(), groups_.end(),
                              [&](const Group& g) { return g.ink == ink && g.font == font; });
    if (group == groups_.end()) {
        groups_.push_back(Group{font, ink, {}, {}});
        group = groups_.end() - 1;
    }
    group->glyphs.append(run.glyphIndexes());
    for (const QPointF& position : run.positions()) {
        group->positions.append(origin + position);
    }
    areas_.push_back(Area{area, ink});
}

bool PdfTextBatch::Covers(const QRectF& area, const QColor& ink) const {
    return std::any_of(areas_.begin(), areas_.end(),
                       [&](const Area& held) { return held.ink != ink && held.box.intersects(area); });
}

void PdfTextBatch::Flush(QPainter& painter) {
    for (const Group& group : groups_) {
        QGlyphRun run;
        run.setRawFont(group.font);
        run.setGlyphIndexes(group.glyphs);
        run.setPositions(group.positions);
        painter.setPen(QPen(group.ink));
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    groups_.clear();
    areas_.clear();
}
