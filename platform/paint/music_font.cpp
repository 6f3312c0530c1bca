// The engraved music font: found once among the LilyPond fonts, read through QRawFont.
#include "platform/paint/music_font.h"

#include "platform/engraving.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>

namespace {

constexpr double kUnitsPerEm = 1000;

const QRawFont& Font() {
    static const QRawFont font = [] {
        const QString file = MusicFontFile();
        return file.isEmpty() ? QRawFont() : QRawFont(file, kUnitsPerEm);
    }();
    return font;
}

// The same font read through the font database, whose fonts keep their file: only those can be embedded.
const QRawFont& RegisteredFont() {
    static const QRawFont font = [] {
        const QString file = MusicFontFile();
        if (file.isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            return QRawFont();
        }
        const QStringList families =
            QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file));
        if (families.isEmpty()) {
            return QRawFont();
        }
        QFont music(families.first());
        music.setPixelSize(engraving::kMusicEm);
        music.setHintingPreference(QFont::PreferNoHinting);
        return QRawFont::fromFont(music);
    }();
    return font;
}

quint32 GlyphIndex(char16_t code) {
    const QList<quint32> indexes = Font().glyphIndexesForString(QString(QChar(code)));
    return indexes.isEmpty() ? 0 : indexes.first();
}

} // namespace

QString MusicFontFile() {
    const QStringList roots{QStringLiteral("/usr/share/lilypond"),
                            QStringLiteral("/usr/local/share/lilypond")};
    for (const QString& root : roots) {
        const QDir dir(root);
        for (const QString& version :
             dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed)) {
            const QString file =
                root + QLatin1Char('/') + version + QStringLiteral("/fonts/otf/emmentaler-20.otf");
            if (QFileInfo::exists(file)) {
                return file;
            }
        }
    }
    return QString();
}

bool MusicFontFound() {
    return Font().isValid();
}

QPainterPath MusicGlyphPath(char16_t code) {
    if (!Font().isValid()) {
        return QPainterPath();
    }
    const quint32 index = GlyphIndex(code);
    return index == 0 ? QPainterPath() : Font().pathForGlyph(index);
}

double MusicGlyphAdvance(char16_t code) {
    if (!Font().isValid()) {
        return 0;
    }
    const quint32 index = GlyphIndex(code);
    const QList<QPointF> advances = Font().advancesForGlyphIndexes(QList<quint32>{index});
    return advances.isEmpty() ? 0 : advances.first().x();
}

QGlyphRun MusicGlyphRun(char16_t code, double em) {
    // The score sets its glyphs at the design size, which the registered font has: other sizes are rare.
    QRawFont font = RegisteredFont();
    if (!font.isValid()) {
        return QGlyphRun();
    }
    if (font.pixelSize() != em) {
        font.setPixelSize(em);
    }
    const QList<quint32> indexes = font.glyphIndexesForString(QString(QChar(code)));
    if (indexes.isEmpty() || indexes.first() == 0) {
        return QGlyphRun();
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(indexes);
    run.setPositions({QPointF(0, 0)});
    return run;
}
