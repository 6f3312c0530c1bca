// The recorded drawing and the partial repaint of the score views: every command's bounds hold its ink,
// and a picture repainted where it changed is the picture drawn afresh, pixel for pixel.
#include "app/render_scope_of.h"
#include "core/score.h"
#include "platform/paint/display_list_surface.h"
#include "platform/paint/qpainter_surface.h"
#include "render/ui/score_canvas.h"
#include "support/full_score.h"
#include "support/recording_score_view_shell.h"
#include "support/test_app.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// Records drawing commands into a DisplayList, replays them onto an image and checks the bounds
// stored with each command. The first group replays single commands and measures their ink; the
// second compares two recorded lists through ChangedArea; the third edits a score and redraws it
// through one ScoreCanvas, which keeps its picture from call to call. Lists and bounds are in
// twips, the ink is measured in device pixels, and the rectangle Redraw returns is in logical
// pixels.
constexpr double kTwips = QPainterSurface::kScreenUnitTwips;

// The device pixels that hold any ink on a white picture.
QRect InkBox(const QImage& image) {
    // Starts as a null rectangle, which a union ignores, so the box grows from the first inked
    // pixel and stays empty on a blank image.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Anything but pure white counts, so the faintest antialiased edge must lie inside the
            // bounds too.
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

struct CommandCase {
    std::string name;
    std::function<void(Surface&)> draw;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CommandCase; without it a failing case would be printed as raw bytes.
void PrintTo(const CommandCase& drawn, std::ostream* out) {
    *out << drawn.name;
}

class CommandBoundsTest : public ::testing::TestWithParam<CommandCase> {};

// One command alone, drawn at ratios 1 and 2 with pens of 1 and 3 pixels: its recorded bounds contain
// every pixel it inked.
TEST_P(CommandBoundsTest, TheBoundsHoldAllTheInk) {
    const QSize logical(300, 200);
    for (const double ratio : {1.0, 2.0}) {
        for (const int pen : {1, 3}) {
            PaintCache cache;
            DisplayList list;
            DisplayListSurface recorder(list, QSizeF(logical), kTwips, cache);
            recorder.SetPenWidth(pen);
            GetParam().draw(recorder);
            // Setting the pen, font or position must not add an entry of its own; list.front()
            // below also needs the one command to exist.
            ASSERT_EQ(list.size(), 1u);

            QImage image(logical * ratio, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                QPainterSurface surface(painter, QSizeF(logical), kTwips, ratio, &cache);
                Replay(list, surface, QRectF(0, 0, 1e9, 1e9));
            }
            const QRect ink = InkBox(image);
            ASSERT_FALSE(ink.isEmpty()) << "ratio " << ratio << ", pen " << pen;
            const QRectF bounds = list.front().bounds;
            // From twips to device pixels: an edge at 1500 twips is at logical pixel 100, so at
            // device pixel 200 for ratio 2.
            const QRectF device(bounds.topLeft() * ratio / kTwips, bounds.size() * ratio / kTwips);
            EXPECT_TRUE(device.contains(QRectF(ink))) << "ratio " << ratio << ", pen " << pen;
        }
    }
}

std::vector<CommandCase> Commands() {
    // Coordinates have to stay within the 4500 x 3000 twips of the picture: ink beyond its edge
    // would be cut off and escape the check.
    std::vector<CommandCase> cases{
        {"HorizontalLine", [](Surface& s) { s.Line(300, 1500, 2400, 1500); }},
        {"VerticalLine", [](Surface& s) { s.Line(900, 300, 900, 2000); }},
        {"SlantedBeam", [](Surface& s) { s.Line(600, 1200, 2100, 1700); }},
        {"ShortSlant", [](Surface& s) { s.Line(1000, 1000, 1010, 1030); }},
        {"Circle", [](Surface& s) { s.Circle(1500, 1500, 200); }},
        {"Dot", [](Surface& s) { s.Circle(1500, 1500, 5); }},
        {"FlatEllipse",
         [](Surface& s) { s.Circle(1500, 1500, 300, std::nullopt, std::nullopt, std::nullopt, 0.3); }},
        {"TallEllipse",
         [](Surface& s) { s.Circle(1500, 1500, 300, std::nullopt, std::nullopt, std::nullopt, 2.5); }},
        {"TieArc",
         [](Surface& s) { s.Circle(1500, 1500, 400, std::nullopt, 0.3, std::numbers::pi - 0.3, 0.4); }},
        {"StretchedClef", [](Surface& s) { s.DrawPictureStretched(Picture::ClefSol, 600, 300, 255, 795); }},
        {"PlainText",
         [](Surface& s) {
             s.SetCurrentPosition(400, 800);
             s.Print(QStringLiteral("-4 Refrain"));
         }},
        {"ItalicAccents",
         [](Surface& s) {
             s.SetFont(FontSpec{QStringLiteral("Arial"), 16, true, true});
             s.SetCurrentPosition(400, 800);
             s.Print(QStringLiteral("Élégie gj ÂÇ"));
         }},
        {"BigTitle",
         [](Surface& s) {
             s.SetFont(FontSpec{QStringLiteral("Times New Roman"), 24, true, false});
             s.SetCurrentPosition(100, 100);
             s.Print(QStringLiteral("Fjord Wq"));
         }},
    };
    // Every value up to Signature16 except Fond becomes a case, so a picture added before
    // Signature16 is covered without a change here.
    for (int p = 0; p <= int(Picture::Signature16); ++p) {
        if (Picture(p) == Picture::Fond) {
            continue;
        }
        cases.push_back(
            {"Picture" + std::to_string(p), [p](Surface& s) { s.DrawPicture(Picture(p), 1500, 1200); }});
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<CommandCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, CommandBoundsTest, ::testing::ValuesIn(Commands()), CaseName);

TEST(DisplayListTest, TheChangedAreaCoversWhatDiffersAndNothingElse) {
    PaintCache cache;
    // The recorded order gives the indexes used below: 0 is the clear, 1 the upper line, 2 the
    // slant whose end varies, 3 the lower line.
    auto record = [&cache](int slantEnd) {
        DisplayList list;
        DisplayListSurface s(list, QSizeF(300, 200), kTwips, cache);
        s.Clear();
        s.Line(100, 100, 400, 100);
        s.Line(600, 600, slantEnd, 900);
        s.Line(2000, 2000, 2500, 2000);
        return list;
    };
    const DisplayList before = record(900);
    EXPECT_TRUE(ChangedArea(before, record(900)).isEmpty());
    // Both places of the moved line must be in the area: the old one to be erased, the new one to
    // be drawn. The lines at y 100 and y 2000 lie clear of the slant, which runs from y 600 to
    // 900.
    const QRectF changed = ChangedArea(before, record(1200));
    EXPECT_TRUE(changed.contains(before[2].bounds));
    EXPECT_TRUE(changed.contains(record(1200)[2].bounds));
    EXPECT_FALSE(changed.intersects(before[3].bounds));
    EXPECT_FALSE(changed.intersects(before[1].bounds));
    // One more command at the end changes only where it draws.
    DisplayList longer = before;
    longer.push_back(before[1]);
    longer.back().a += 3000;
    // Bounds are stored with a command and not worked out when asked for, so those of the copy are
    // moved by hand, by the same 3000 twips.
    longer.back().bounds.translate(3000, 0);
    EXPECT_EQ(ChangedArea(before, longer), longer.back().bounds);
}

TEST(DisplayListTest, TheColourOrPenOfAnUnmovedLineIsAChange) {
    PaintCache cache;
    auto record = [&cache](Color ink, int pen) {
        DisplayList list;
        DisplayListSurface s(list, QSizeF(300, 200), kTwips, cache);
        s.SetForeColor(ink);
        s.SetPenWidth(pen);
        s.Line(600, 600, 900, 900);
        return list;
    };
    const DisplayList before = record(kBlack, 1);
    EXPECT_FALSE(ChangedArea(before, record(0x0000FF, 1)).isEmpty());
    EXPECT_FALSE(ChangedArea(before, record(kBlack, 2)).isEmpty());
    EXPECT_FALSE(StartsWithClear(record(kBlack, 1), QRectF(0, 0, 4500, 3000)));
}

// A score of `count` events over several lines of a 900 x 640 view, drawn once.
class PartialRedrawTest : public ::testing::Test {
protected:
    static constexpr QSize kView{900, 640};

    // Fills records 0 and 1 with the defaults and puts the events from index 2 on, so Load(90)
    // writes 2 to 91; later records stay as they were. CurrentNote returns to 10, which also
    // undoes an edit that moved it.
    void Load(int count) {
        t.app.score.Partition[0] = kDefaultPropertiesRecord;
        t.app.score.Partition[1] = kDefaultSignatureRecord;
        for (int i = 2; i < 2 + count; ++i) {
            t.app.score.Partition[i] = FullScoreEvent(i);
        }
        t.app.core.ScoreLoaded = true;
        t.app.score.CurrentNote = 10;
    }
    // The picture drawn from nothing, as a new window would show it.
    QImage Afresh(double ratio) {
        // A new ScoreCanvas has no earlier picture to reuse, while app, shell, size and ratio are
        // those of the canvas under test, so a difference between the two pictures comes from the
        // partial repaint.
        ScoreCanvas fresh;
        fresh.Redraw(ScoreViewScopeOf(t.app), shell, kView, ratio);
        return fresh.Image();
    }

    TestApp t;
    RecordingScoreViewShell shell;
};

struct Edit {
    const char* name;
    std::function<void(Application&)> apply;
};

void RemoveRecord(Application& app, int index) {
    // Going upwards, each record is read before it is overwritten. The bound keeps i + 1 within
    // kLastRecord, and the last record itself is left in place.
    for (int i = index; i < kLastRecord; ++i) {
        app.score.Partition[i] = app.score.Partition[i + 1];
    }
}

TEST_F(PartialRedrawTest, APictureRepaintedWhereItChangedIsThePictureDrawnAfresh) {
    const std::vector<Edit> edits{
        {"another note in line 2", [](Application& a) { a.score.Partition[30] = FullScoreEvent(33); }},
        {"a record removed", [](Application& a) { RemoveRecord(a, 25); }},
        {"a text added", [](Application& a) { a.score.Partition[12] = FullScoreEvent(50); }},
        {"the title",
         [](Application& a) { a.score.Partition[0] = QStringLiteral("Blues¤Moi¤") + QString(22, u'¤'); }},
        {"a sharp in the key", [](Application& a) { a.score.KeySharps[4] = true; }},
        {"scrolled a line", [](Application& a) { a.display.FirstVisibleLine = 1; }},
        {"the cursor after the end", [](Application& a) { a.score.CurrentNote = a.layout.LastEvent + 1; }},
        {"nothing", [](Application&) {}},
    };
    for (const double ratio : {1.0, 2.0}) {
        // The edits below change these two and Load does not restore them, so they are reset by
        // hand before each ratio.
        t.app.display.FirstVisibleLine = 0;
        t.app.score.KeySharps[4] = false;
        Load(90);
        ScoreCanvas canvas;
        canvas.Redraw(ScoreViewScopeOf(t.app), shell, kView, ratio);
        // The edits pile up on one canvas: each redraw starts from the picture the edit before it
        // left, so their order is part of the test.
        for (const Edit& edit : edits) {
            edit.apply(t.app);
            canvas.Redraw(ScoreViewScopeOf(t.app), shell, kView, ratio);
            EXPECT_EQ(canvas.Image(), Afresh(ratio)) << edit.name << " at ratio " << ratio;
        }
    }
}

// The hole of one note is one number of the tablature; a longer note moves the others of its line.
TEST_F(PartialRedrawTest, OneChangedNoteRepaintsAroundItOnly) {
    Load(90);
    ScoreCanvas canvas;
    EXPECT_EQ(canvas.Redraw(ScoreViewScopeOf(t.app), shell, kView, 1), QRect(QPoint(0, 0), kView))
        << "the first drawing";
    EXPECT_TRUE(canvas.Redraw(ScoreViewScopeOf(t.app), shell, kView, 1).isEmpty())
        << "the same drawing again";

    const EventSlot place = t.app.layout.EventPlace[30];
    QStringList fields = t.app.score.Partition[30].split(QChar(kFieldSeparator));
    // Gives a value from 1 to 10 that differs from the old one: 3 becomes 4 and 10 becomes 1.
    fields[2] = QString::number(fields[2].toInt() % 10 + 1);
    t.app.score.Partition[30] = fields.join(QChar(kFieldSeparator));
    const QRect hole = canvas.Redraw(ScoreViewScopeOf(t.app), shell, kView, 1);
    ASSERT_FALSE(hole.isEmpty());
    // A fiftieth of 900 x 640 is 11520 pixels, so the hole must be a small patch.
    EXPECT_LT(hole.width() * hole.height(), kView.width() * kView.height() / 50);
    EXPECT_TRUE(hole.contains(QPoint(place.X / 15, hole.center().y())));

    fields[0] = QStringLiteral("4");
    t.app.score.Partition[30] = fields.join(QChar(kFieldSeparator));
    const QRect line = canvas.Redraw(ScoreViewScopeOf(t.app), shell, kView, 1);
    EXPECT_LE(line.height(), 2 * t.app.display.LineHeight / 15);
}

TEST_F(PartialRedrawTest, ANewSizeIsDrawnWhole) {
    Load(40);
    ScoreCanvas canvas;
    canvas.Redraw(ScoreViewScopeOf(t.app), shell, kView, 1);
    // Redraw answers in logical pixels, so the rectangle stays 700 x 500 when the ratio alone goes
    // from 1 to 2.
    EXPECT_EQ(canvas.Redraw(ScoreViewScopeOf(t.app), shell, QSize(700, 500), 1), QRect(0, 0, 700, 500));
    EXPECT_EQ(canvas.Redraw(ScoreViewScopeOf(t.app), shell, QSize(700, 500), 2), QRect(0, 0, 700, 500));
}

} // namespace
