// The recording surface: one line of text per drawing call.
#include "recording_surface.h"

namespace {

QString AngleText(std::optional<double> angle) {
    return angle ? QString::number(*angle, 'f', 4) : QStringLiteral("-");
}

} // namespace

QString ColorText(Color color) {
    return QStringLiteral("%1").arg(color & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

QString PictureName(Picture picture) {
    static const char* const names[] = {
        "RondVide", "RondPlein", "RondVideNorm", "RondVideInv", "RondPleinNorm", "RondPleinInv", "CrNorm",
        "CrInv",    "DblCrNorm", "DblCrInv",     "Appogiature", "Dièse",         "Bémol",        "Bécar",
        "Soupir",   "DmSoupir",  "QuartSoupir",  "Wah",         "ClefSol",       "Fond"};
    const int index = static_cast<int>(picture);
    if (picture >= Picture::Signature1 && picture <= Picture::Signature16) {
        return QStringLiteral("Signature%1").arg(index - static_cast<int>(Picture::Signature1) + 1);
    }
    return QString::fromUtf8(names[index]);
}

void RecordingSurface::SetBackColor(Color color) {
    back_ = color;
    calls_ << QStringLiteral("back c=%1").arg(ColorText(color));
}

void RecordingSurface::Clear() {
    calls_ << QStringLiteral("clear c=%1").arg(ColorText(back_));
}

void RecordingSurface::SetForeColor(Color color) {
    fore_ = color;
}

void RecordingSurface::SetPenWidth(int pixels) {
    pen_ = pixels;
}

void RecordingSurface::Line(int x1, int y1, int x2, int y2, std::optional<Color> color) {
    calls_ << QStringLiteral("line %1 %2 %3 %4 c=%5 w=%6")
                  .arg(x1)
                  .arg(y1)
                  .arg(x2)
                  .arg(y2)
                  .arg(ColorText(color.value_or(fore_)))
                  .arg(pen_);
}

void RecordingSurface::Circle(int x, int y, int radius, std::optional<Color> color,
                              std::optional<double> startAngle, std::optional<double> endAngle,
                              std::optional<double> aspect) {
    calls_ << QStringLiteral("circle %1 %2 r=%3 c=%4 a=%5..%6 asp=%7 w=%8")
                  .arg(x)
                  .arg(y)
                  .arg(radius)
                  .arg(ColorText(color.value_or(fore_)))
                  .arg(AngleText(startAngle), AngleText(endAngle), AngleText(aspect))
                  .arg(pen_);
}

void RecordingSurface::Fill(std::span<const TwipPoint> shape, Color color) {
    QStringList corners;
    for (const TwipPoint& corner : shape) {
        corners << QStringLiteral("%1,%2").arg(corner.x).arg(corner.y);
    }
    calls_ << QStringLiteral("fill %1 c=%2").arg(corners.join(QLatin1Char(' ')), ColorText(color));
}

void RecordingSurface::DrawPicture(Picture picture, int x, int y) {
    calls_ << QStringLiteral("picture %1 %2 %3").arg(PictureName(picture)).arg(x).arg(y);
}

void RecordingSurface::DrawPictureStretched(Picture picture, int x, int y, int width, int height) {
    calls_ << QStringLiteral("picture %1 %2 %3 %4x%5")
                  .arg(PictureName(picture))
                  .arg(x)
                  .arg(y)
                  .arg(width)
                  .arg(height);
}

void RecordingSurface::SetCurrentPosition(int x, int y) {
    x_ = x;
    y_ = y;
}

void RecordingSurface::SetFont(const FontSpec& font) {
    font_ = font;
}

void RecordingSurface::Print(const QString& text) {
    QString style;
    if (font_.bold) {
        style += QLatin1Char('b');
    }
    if (font_.italic) {
        style += QLatin1Char('i');
    }
    calls_ << QStringLiteral("text %1 %2 '%3' %4 %5 %6 c=%7")
                  .arg(x_)
                  .arg(y_)
                  .arg(text, font_.name)
                  .arg(font_.size)
                  .arg(style.isEmpty() ? QStringLiteral("-") : style)
                  .arg(ColorText(fore_));
}

int RecordingSurface::TextWidth(const QString& text, const FontSpec&) const {
    return 100 * int(text.size());
}

QStringList RecordingSurface::CallsOf(const QString& kind) const {
    QStringList out;
    for (const QString& call : calls_) {
        if (call.startsWith(kind + QLatin1Char(' '))) {
            out << call;
        }
    }
    return out;
}
