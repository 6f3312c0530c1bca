// A small score with hand-made layout places, drawn on the recording surface, for the event-drawing tests.
#pragma once

#include "core/errors.h"
#include "core/score.h"
#include "platform/engraving.h"
#include "render/beams.h"
#include "render/draw_event.h"
#include "render/drawing_scope.h"
#include "render/glyphs.h"
#include "support/drawing_states.h"
#include "support/recording_surface.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// One event record; every field has the value a plain note entry leaves.
struct Ev {
    int kind = 2;
    int pos = 10;
    QString holes{};
    int breath = 0;
    int acc = 0;
    bool dotted = false;
    bool rest = false;
    bool triplet = false;
    QString text{};
    int effect = 0;
    int bar = 0;
    QString chord{};
    bool slur = false;

    // The 13 fields as the note commit writes them.
    QString Record() const {
        const QStringList fields{QString::number(kind),   QString::number(pos), holes,
                                 QString::number(breath), QString::number(acc), BoolText(dotted),
                                 BoolText(rest),          BoolText(triplet),    text,
                                 QString::number(effect), QString::number(bar), chord,
                                 BoolText(slur)};
        QString record;
        for (const QString& field : fields) {
            record += field + QChar(kFieldSeparator);
        }
        return record;
    }
};

// Line 1 starts 2300 twips down with the default margins and line height.
constexpr int kLine1 = 2300;
constexpr int kLine2 = 4600;

class DrawEventTest : public ::testing::Test, public DrawingStates {
protected:
    DrawEventTest() {
        score.Partition[0] = kDefaultPropertiesRecord;
        score.Partition[1] = kDefaultSignatureRecord;
        layout.EventPlace[1].X = 800;
        layout.EventPlace[1].Line = 1;
    }

    // Puts an event into record i with its slot at x on line `line`.
    void Put(int i, const Ev& e, int x, int line = 1) {
        score.Partition[i] = e.Record();
        layout.EventPlace[i].X = x;
        layout.EventPlace[i].Line = line;
    }
    // A bar line drawn after record i - 1, before record i.
    void PutBar(int i, int x, int line, int number) {
        layout.BarPlace[i].X = x;
        layout.BarPlace[i].Line = line;
        layout.BarPlace[i].Number = number;
    }
    // Draws records from..to in order and returns what the surface recorded.
    QStringList Draw(int from, int to) {
        surface.ClearCalls();
        for (int i = from; i <= to; ++i) {
            DrawEvent(scope, surface, i);
        }
        return surface.Calls();
    }
    QStringList Draw(int i) { return Draw(i, i); }
    // Only the recorded calls that begin with `prefix`.
    static QStringList Starting(const QStringList& calls, const QString& prefix) {
        QStringList out;
        for (const QString& call : calls) {
            if (call.startsWith(prefix)) {
                out << call;
            }
        }
        return out;
    }

    DrawingScope scope = drawing.Drawing();
    RecordingSurface surface{12000, 9000};
};

// The recorded form of a line and of a picture.
inline QString LineCall(int x1, int y1, int x2, int y2, const QString& color = QStringLiteral("000000"),
                        int w = 1) {
    return QStringLiteral("line %1 %2 %3 %4 c=%5 w=%6").arg(x1).arg(y1).arg(x2).arg(y2).arg(color).arg(w);
}
inline QString PictureCall(const QString& name, int x, int y) {
    return QStringLiteral("picture %1 %2 %3").arg(name).arg(x).arg(y);
}
inline QString DotCall(int x, int y, const QString& color = QStringLiteral("000000")) {
    return QStringLiteral("circle %1 %2 r=20 c=%3 a=-..- asp=- w=1").arg(x).arg(y).arg(color);
}
// The recorded form of a filled band from (x1, y1) to (x2, y2).
inline QString FillCall(int x1, int y1, int x2, int y2, const QString& color = QStringLiteral("000000")) {
    return QStringLiteral("fill %1,%2 %3,%2 %3,%4 %1,%4 c=%5").arg(x1).arg(y1).arg(x2).arg(y2).arg(color);
}
// A glyph of the music font with its origin at (x, y): its picture's corner from the glyph's box.
inline QString GlyphCall(const QString& name, const engraving::GlyphBox& box, int x, int y) {
    return PictureCall(name, x + box.left, y + box.top);
}
// A head centred at (x, y).
inline QString HeadCall(const QString& name, const engraving::GlyphBox& box, int x, int y) {
    return PictureCall(name, x - box.width / 2, y + box.top);
}
// The stem of a black head centred at (x, y) from the head to `tip`.
inline QString StemCall(int x, int y, int tip, bool down, int headWidth = engraving::kBlackHead.width) {
    const int left = down ? x - headWidth / 2 : x + headWidth / 2 - engraving::kStem;
    return FillCall(left, y, left + engraving::kStem, tip);
}
