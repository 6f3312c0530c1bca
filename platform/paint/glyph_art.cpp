// The glyph pictures: note heads shaped on their 10x7 pixel designs, signs, rests, flags and clef from the
// engraved music font, figures, the wah-wah mark and a paper texture, all scaled to their boxes in twips.
#include "platform/paint/glyph_art.h"

#include "platform/engraving.h"
#include "platform/paint/music_font.h"
#include "platform/paint/paper_texture.h"

#include <QFont>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr int kPictureCount = int(Picture::Signature16) + 1;

// Twips of one pixel of the head designs.
constexpr double kPx = 15;

QPainterPath Ellipse(const QRectF& box, double degrees) {
    QPainterPath path;
    path.addEllipse(QRectF(-box.width() / 2, -box.height() / 2, box.width(), box.height()));
    QTransform turn;
    turn.translate(box.center().x(), box.center().y());
    turn.rotate(degrees);
    return turn.map(path);
}

// A head inside `box` (the ink bounds of its pixel design), hollow or filled, slightly tilted as engraved
// heads are.
QPainterPath Head(const QRectF& box, bool filled) {
    QPainterPath outer = Ellipse(box.adjusted(1, 2, -1, -2), -4);
    if (filled) {
        return outer;
    }
    // The hole leaves a ring about one pixel wide at 100 %, thicker along the tilt as engraved heads are.
    const QRectF inner(box.center().x() - 0.40 * box.width(), box.center().y() - 0.31 * box.height(),
                       0.80 * box.width(), 0.62 * box.height());
    outer.addPath(Ellipse(inner, -10));
    outer.setFillRule(Qt::OddEvenFill);
    return outer;
}

QPainterPath Stroke(const QPainterPath& line, double width, Qt::PenCapStyle cap = Qt::RoundCap) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

// `path` scaled uniformly to fit `box`; `anchorY`, when given, is where the glyph's baseline goes.
QPainterPath Fitted(const QPainterPath& path, const QRectF& box, std::optional<double> anchorY = std::nullopt,
                    Qt::Alignment align = Qt::AlignCenter) {
    const QRectF bounds = path.boundingRect();
    if (bounds.isEmpty()) {
        return QPainterPath();
    }
    double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    if (anchorY) {
        if (bounds.top() < 0) {
            scale = std::min(scale, (*anchorY - box.top()) / -bounds.top());
        }
        if (bounds.bottom() > 0) {
            scale = std::min(scale, (box.bottom() - *anchorY) / bounds.bottom());
        }
    }
    double dx = box.center().x() - bounds.center().x() * scale;
    if (align & Qt::AlignLeft) {
        dx = box.left() - bounds.left() * scale;
    } else if (align & Qt::AlignRight) {
        dx = box.right() - bounds.right() * scale;
    }
    double dy = box.center().y() - bounds.center().y() * scale;
    if (anchorY) {
        dy = *anchorY;
    } else if (align & Qt::AlignTop) {
        dy = box.top() - bounds.top() * scale;
    } else if (align & Qt::AlignBottom) {
        dy = box.bottom() - bounds.bottom() * scale;
    }
    QTransform place;
    place.translate(dx, dy);
    place.scale(scale, scale);
    return place.map(path);
}

QPainterPath Music(char16_t code) {
    return MusicGlyphPath(code);
}

QRectF BoxRect(const engraving::GlyphBox& box) {
    return QRectF(0, 0, box.width, box.height);
}

struct FontGlyph {
    char16_t code;
    engraving::GlyphBox box;
};

// The pictures that are one glyph of the music font at its design size.
std::optional<FontGlyph> FontGlyphOf(Picture picture) {
    switch (picture) {
    case Picture::RondVide:
        return FontGlyph{music_glyph::kWholeHead, engraving::kWholeHead};
    case Picture::RondVideNorm:
    case Picture::RondVideInv:
        return FontGlyph{music_glyph::kHalfHead, engraving::kHalfHead};
    case Picture::RondPlein:
    case Picture::RondPleinNorm:
    case Picture::RondPleinInv:
        return FontGlyph{music_glyph::kBlackHead, engraving::kBlackHead};
    case Picture::CrNorm:
        return FontGlyph{music_glyph::kFlagUp8, engraving::kFlagUp8};
    case Picture::CrInv:
        return FontGlyph{music_glyph::kFlagDown8, engraving::kFlagDown8};
    case Picture::DblCrNorm:
        return FontGlyph{music_glyph::kFlagUp16, engraving::kFlagUp16};
    case Picture::DblCrInv:
        return FontGlyph{music_glyph::kFlagDown16, engraving::kFlagDown16};
    case Picture::Dièse:
        return FontGlyph{music_glyph::kSharp, engraving::kSharp};
    case Picture::Bémol:
        return FontGlyph{music_glyph::kFlat, engraving::kFlat};
    case Picture::Bécar:
        return FontGlyph{music_glyph::kNatural, engraving::kNatural};
    case Picture::Soupir:
        return FontGlyph{music_glyph::kQuarterRest, engraving::kQuarterRest};
    case Picture::DmSoupir:
        return FontGlyph{music_glyph::kEighthRest, engraving::kEighthRest};
    case Picture::QuartSoupir:
        return FontGlyph{music_glyph::kSixteenthRest, engraving::kSixteenthRest};
    case Picture::ClefSol:
        return FontGlyph{music_glyph::kTrebleClef, engraving::kTrebleClef};
    default:
        return std::nullopt;
    }
}

// The music font's glyph at its design size (four staff spaces to the em), its origin moved to where `box`
// puts it inside the picture; `fallback` fills the box when the font is missing.
QPainterPath Designed(char16_t code, const engraving::GlyphBox& box, const QPainterPath& fallback) {
    const QPainterPath glyph = Music(code);
    if (glyph.isEmpty()) {
        return Fitted(fallback, BoxRect(box));
    }
    QTransform place;
    place.translate(-box.left, -box.top);
    place.scale(engraving::kMusicEm / 1000.0, engraving::kMusicEm / 1000.0);
    return place.map(glyph);
}

// Without the music font: plain strokes in the same places.
QPainterPath PlainSharp(const QRectF& box) {
    QPainterPath lines;
    const double w = box.width();
    const double h = box.height();
    lines.moveTo(0.35 * w, 0.05 * h);
    lines.lineTo(0.35 * w, 0.95 * h);
    lines.moveTo(0.65 * w, 0.05 * h);
    lines.lineTo(0.65 * w, 0.95 * h);
    lines.moveTo(0.1 * w, 0.4 * h);
    lines.lineTo(0.9 * w, 0.3 * h);
    lines.moveTo(0.1 * w, 0.7 * h);
    lines.lineTo(0.9 * w, 0.6 * h);
    return Stroke(lines, 14);
}

QPainterPath PlainFlat() {
    QPainterPath lines;
    lines.moveTo(10, 5);
    lines.lineTo(10, 190);
    lines.cubicTo(60, 160, 60, 110, 10, 125);
    return Stroke(lines, 12);
}

QPainterPath PlainNatural() {
    QPainterPath lines;
    lines.moveTo(12, 10);
    lines.lineTo(12, 140);
    lines.lineTo(63, 125);
    lines.moveTo(63, 185);
    lines.lineTo(63, 55);
    lines.lineTo(12, 70);
    return Stroke(lines, 12);
}

QPainterPath PlainRest(const QRectF& box) {
    QPainterPath lines;
    lines.moveTo(box.center().x() + 20, box.top() + 10);
    lines.lineTo(box.center().x() - 20, box.bottom() - 10);
    return Stroke(lines, 18);
}

QPainterPath PlainFlag(const QRectF& box, bool up) {
    QPainterPath curve;
    curve.moveTo(0, up ? 0 : box.height());
    curve.cubicTo(10, up ? 100 : box.height() - 100, box.width(), up ? 120 : box.height() - 120, 60,
                  up ? box.height() : 0);
    return Stroke(curve, 14);
}

QPainterPath PlainTrebleClef() {
    // The clef's curl sits on the G line, at the glyph's origin.
    QPainterPath curve;
    curve.moveTo(150, 795);
    curve.lineTo(120, 30);
    curve.cubicTo(240, 80, 30, 300, 40, 500);
    curve.cubicTo(50, 650, 250, 620, 220, 500);
    curve.cubicTo(200, 400, 90, 430, 110, 520);
    return Stroke(curve, 22);
}

QPainterPath GraceNote() {
    QPainterPath ink = Ellipse(QRectF(5, 168, 78, 52), -18);
    QPainterPath stem;
    stem.moveTo(79, 192);
    stem.lineTo(79, 12);
    ink = ink.united(Stroke(stem, 11, Qt::FlatCap));
    const QPainterPath flag = Music(music_glyph::kFlagUp8);
    if (!flag.isEmpty()) {
        ink = ink.united(Fitted(flag, QRectF(76, 6, 60, 125), std::nullopt, Qt::AlignLeft | Qt::AlignTop));
    }
    QPainterPath slash;
    slash.moveTo(42, 150);
    slash.lineTo(138, 62);
    return ink.united(Stroke(slash, 10));
}

QPainterPath WahMark() {
    QPainterPath lines;
    lines.moveTo(8, 45);
    lines.lineTo(60, 45);
    lines.moveTo(34, 19);
    lines.lineTo(34, 71);
    QPainterPath ring;
    ring.addEllipse(QPointF(103, 45), 24, 24);
    return Stroke(lines, 13).united(Stroke(ring, 13));
}

QSizeF SignatureSize(int n) {
    return QSizeF(n < 10 ? 285 : 330, 225);
}

QPainterPath Figures(int n) {
    const QRectF box(QPointF(0, 0), SignatureSize(n));
    const QString digits = QString::number(n);
    QPainterPath line;
    double x = 0;
    for (const QChar digit : digits) {
        const char16_t code = digit.unicode();
        QPainterPath glyph = Music(code);
        glyph.translate(x, 0);
        line.addPath(glyph);
        x += MusicGlyphAdvance(code);
    }
    if (line.isEmpty()) {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        font.setPixelSize(300);
        line.addText(0, 0, font, digits);
    }
    return Fitted(line, box.adjusted(10, 0, -10, 0));
}

QSizeF Size(const engraving::GlyphBox& box) {
    return QSizeF(box.width, box.height);
}

// The shape of a head's pixel design, which stands in for the music font's.
QPainterPath PlainHead(bool filled) {
    return Head(QRectF(1 * kPx, 0, 9 * kPx, 6 * kPx), filled);
}

// Without the music font, the plain shape of a font glyph's picture, fitted to its box.
QPainterPath PlainArt(Picture picture, const QRectF& box) {
    switch (picture) {
    case Picture::RondVide:
    case Picture::RondVideNorm:
    case Picture::RondVideInv:
        return PlainHead(false);
    case Picture::RondPlein:
    case Picture::RondPleinNorm:
    case Picture::RondPleinInv:
        return PlainHead(true);
    case Picture::CrNorm:
    case Picture::DblCrNorm:
        return PlainFlag(box, true);
    case Picture::CrInv:
    case Picture::DblCrInv:
        return PlainFlag(box, false);
    case Picture::Dièse:
        return PlainSharp(box);
    case Picture::Bémol:
        return PlainFlat();
    case Picture::Bécar:
        return PlainNatural();
    case Picture::ClefSol:
        return PlainTrebleClef();
    default:
        return PlainRest(box);
    }
}

QSizeF NaturalSize(Picture picture) {
    if (const std::optional<FontGlyph> glyph = FontGlyphOf(picture)) {
        return Size(glyph->box);
    }
    switch (picture) {
    case Picture::Appogiature:
        return {150, 225};
    case Picture::Wah:
        return {135, 90};
    case Picture::Fond:
        return {9600, 1875};
    default:
        break;
    }
    const int n = int(picture) - int(Picture::Signature1) + 1;
    return (n >= 1 && n <= 16) ? SignatureSize(n) : QSizeF();
}

QPainterPath BuildArt(Picture picture) {
    // The stems are drawn apart, so a head with a stub is the plain head of the font.
    if (const std::optional<FontGlyph> glyph = FontGlyphOf(picture)) {
        return Designed(glyph->code, glyph->box, PlainArt(picture, BoxRect(glyph->box)));
    }
    switch (picture) {
    case Picture::Appogiature:
        return GraceNote();
    case Picture::Wah:
        return WahMark();
    case Picture::Fond:
        return QPainterPath();
    default:
        break;
    }
    const int n = int(picture) - int(Picture::Signature1) + 1;
    return (n >= 1 && n <= 16) ? Figures(n) : QPainterPath();
}

// Every picture's outline, built once: the artwork never changes while the program runs.
const std::array<QPainterPath, kPictureCount>& Art() {
    static const std::array<QPainterPath, kPictureCount> art = [] {
        std::array<QPainterPath, kPictureCount> built;
        for (int i = 0; i < kPictureCount; ++i) {
            built[i] = BuildArt(static_cast<Picture>(i));
        }
        return built;
    }();
    return art;
}

// On a PDF a glyph of the music font goes out as text of the embedded font: a few bytes where its outline
// would take a hundred. The pen is left black. False when the font cannot be had so.
bool PaintAsText(QPainter& painter, Picture picture, const QRectF& target, const QSizeF& size) {
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Pdf) {
        return false;
    }
    static const QPen black(Qt::black);
    if (const std::optional<MusicLetter> letter = MusicLetterFor(picture, target)) {
        painter.setPen(black);
        painter.drawGlyphRun(letter->origin, letter->run);
        return true;
    }
    const std::optional<FontGlyph> glyph = FontGlyphOf(picture);
    const QGlyphRun run = glyph ? MusicGlyphRun(glyph->code, engraving::kMusicEm) : QGlyphRun();
    if (run.glyphIndexes().isEmpty()) {
        return false;
    }
    // Stretched: drawn through a transform of its own.
    painter.setPen(black);
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / size.width(), target.height() / size.height());
    painter.drawGlyphRun(QPointF(-glyph->box.left, -glyph->box.top), run);
    painter.restore();
    return true;
}

} // namespace

std::optional<MusicLetter> MusicLetterFor(Picture picture, const QRectF& target) {
    const std::optional<FontGlyph> glyph = FontGlyphOf(picture);
    if (!glyph) {
        return std::nullopt;
    }
    const QSizeF size = NaturalSize(picture);
    const double scaleX = target.width() / size.width();
    const double scaleY = target.height() / size.height();
    if (std::abs(scaleX - scaleY) > 1e-9) {
        return std::nullopt;
    }
    QGlyphRun run = MusicGlyphRun(glyph->code, engraving::kMusicEm * scaleX);
    if (run.glyphIndexes().isEmpty()) {
        return std::nullopt;
    }
    return MusicLetter{run, target.topLeft() - QPointF(glyph->box.left, glyph->box.top) * scaleX};
}

QSizeF GlyphSize(Picture picture) {
    return NaturalSize(picture);
}

bool MusicFontAvailable() {
    return MusicFontFound();
}

void PaintGlyph(QPainter& painter, Picture picture, const QRectF& target) {
    const int index = int(picture);
    if (index < 0 || index >= kPictureCount || target.isEmpty()) {
        return;
    }
    if (picture == Picture::Fond) {
        painter.drawImage(target, PaperTexture());
        return;
    }
    const QSizeF size = NaturalSize(picture);
    if (PaintAsText(painter, picture, target, size)) {
        return;
    }
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / size.width(), target.height() / size.height());
    painter.setPen(Qt::NoPen);
    painter.fillPath(Art()[index], Qt::black);
    painter.restore();
}
