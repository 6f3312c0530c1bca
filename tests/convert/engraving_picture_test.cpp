// The engraving measured on the converter's pictures at 600 dpi, as a PNG and as a PDF page rendered by
// pdftoppm: head height, stem length and thickness, beams and thick bar lines as one solid run, tie ends
// at the heads, the triplet figure on the beam side.
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "files/score_file.h"
#include "platform/engraving.h"
#include "support/build_folders.h"
#include "support/program_run.h"
#include "support/test_app.h"

#include <QImage>
#include <QImageReader>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace engraving;

constexpr double kPixelsPerTwip = 600.0 / 1440.0;

QString Note(int kind, int position, bool slur = false, bool triplet = false, int bar = 0) {
    const auto flag = [](bool on) { return on ? QStringLiteral("Vrai") : QStringLiteral("Faux"); };
    return QStringLiteral("%1¤%2¤¤0¤0¤Faux¤Faux¤%3¤¤0¤%4¤¤%5¤")
        .arg(kind)
        .arg(position)
        .arg(flag(triplet))
        .arg(bar)
        .arg(flag(slur));
}

// Two bars of 4/4 in C. Head centres, in twips right of the staff's left edge: a quarter G4 (1050), four
// sixteenths under the staff (1650 .. 2550, stems up to the middle line), a half G4 (2850) and the end
// of phrase (thin then thick) at 3650; a quarter A4 tied to the next (3900, 4500), three triplet eighths
// D5 (5100 .. 5700, stems down) and a quarter.
const QStringList kEvents = {Note(2, 12),
                             Note(4, 16),
                             Note(4, 16),
                             Note(4, 16),
                             Note(4, 16),
                             Note(1, 12, false, false, 3),
                             Note(2, 11),
                             Note(2, 11, true),
                             Note(3, 8, false, true),
                             Note(3, 8, false, true),
                             Note(3, 8, false, true),
                             Note(2, 12)};

bool Dark(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 128;
}

// The page as measured: the staff's top line and left edge in pixels; positions given in twips from them.
struct Staff {
    int left = 0;
    double topLine = 0; // centre of the top staff line
    int X(double twips) const { return int(std::lround(left + twips * kPixelsPerTwip)); }
    // Below the line top (the top line is 360 below it).
    int Y(double twips) const { return int(std::lround(topLine + (twips - 360) * kPixelsPerTwip)); }
};

// The dark run through (x, y) down a column: its first and last rows; nothing on a light pixel.
std::optional<std::pair<int, int>> ColumnRun(const QImage& image, int x, int y) {
    if (!Dark(image, x, y)) {
        return std::nullopt;
    }
    int top = y;
    int bottom = y;
    while (Dark(image, x, top - 1)) {
        --top;
    }
    while (Dark(image, x, bottom + 1)) {
        ++bottom;
    }
    return std::pair(top, bottom);
}

std::optional<std::pair<int, int>> RowRun(const QImage& image, int x, int y) {
    if (!Dark(image, x, y)) {
        return std::nullopt;
    }
    int left = x;
    int right = x;
    while (Dark(image, left - 1, y)) {
        --left;
    }
    while (Dark(image, right + 1, y)) {
        ++right;
    }
    return std::pair(left, right);
}

// The first staff: its top line is the first row dark over a third of the picture's width.
std::optional<Staff> FindStaff(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        int dark = 0;
        int first = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (Dark(image, x, y)) {
                ++dark;
                first = first < 0 ? x : first;
            }
        }
        if (dark > image.width() / 3) {
            const auto run = ColumnRun(image, first + 30, y);
            if (!run) {
                return std::nullopt;
            }
            return Staff{first, (run->first + run->second) / 2.0};
        }
    }
    return std::nullopt;
}

struct Output {
    const char* name;
    bool pdf;
};

class EngravingPictureTest : public ::testing::TestWithParam<Output> {
protected:
    void SetUp() override {
        InitialiseState(t.app, false);
        t.app.score.Partition[0] = QStringLiteral("Gravure¤Brisalto¤¤Richter en Do¤¤120¤150¤");
        for (int i = 0; i < kEvents.size(); ++i) {
            t.app.score.Partition[2 + i] = kEvents[i];
        }
        const QString score = t.Path(QStringLiteral("gravure.bsl"));
        SaveScore(FilesScopeOf(t.app), score, false);
        const QString converter = BuiltProgramFolder() + QStringLiteral("/brisalto-convert");
        const QString png = t.Path(QStringLiteral("gravure.png"));
        if (GetParam().pdf) {
            const QString pdf = t.Path(QStringLiteral("gravure.pdf"));
            ASSERT_EQ(RunProgram(converter, {score, pdf}).exitCode, 0);
            ASSERT_EQ(RunProgram(QStringLiteral("pdftoppm"),
                                 {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-png"),
                                  QStringLiteral("-gray"), QStringLiteral("-singlefile"), pdf,
                                  t.Path(QStringLiteral("gravure"))})
                          .exitCode,
                      0);
        } else {
            ASSERT_EQ(RunProgram(converter, {score, png, QStringLiteral("--width"), QStringLiteral("9000"),
                                             QStringLiteral("--dpi"), QStringLiteral("600")})
                          .exitCode,
                      0);
        }
        QImageReader::setAllocationLimit(512);
        image = QImageReader(png).read();
        ASSERT_FALSE(image.isNull());
        const std::optional<Staff> found = FindStaff(image);
        ASSERT_TRUE(found);
        staff = *found;
    }

    double Spaces(int pixels) const { return pixels / (kSpace * kPixelsPerTwip); }

    TestApp t;
    QImage image;
    Staff staff;
};

TEST_P(EngravingPictureTest, LinesHaveTheEngraversThickness) {
    const auto line = ColumnRun(image, staff.X(880), staff.Y(360));
    ASSERT_TRUE(line);
    EXPECT_NEAR(Spaces(line->second - line->first + 1), 0.13, 0.03) << "staff line";
    // The quarter's stem above the staff: 0.12 space thick.
    const auto stem = RowRun(image, staff.X(1050 + 78 - 7), staff.Y(330));
    ASSERT_TRUE(stem);
    EXPECT_NEAR(Spaces(stem->second - stem->first + 1), 0.12, 0.03) << "stem";
}

TEST_P(EngravingPictureTest, AHeadIsTheFontsDesignHeightAndAStemThreeAndAHalfSpaces) {
    // The quarter G4: head centred on the second line, 1.09 spaces tall as the font draws it.
    // The tilted oval's height: the highest and lowest ink over the columns left of the stem.
    int top = image.height();
    int bottom = -1;
    for (int x = staff.X(1050 - 70); x <= staff.X(1050 + 50); ++x) {
        if (const auto run = ColumnRun(image, x, staff.Y(720))) {
            top = std::min(top, run->first);
            bottom = std::max(bottom, run->second);
        }
    }
    ASSERT_GE(bottom, 0);
    EXPECT_NEAR(Spaces(bottom - top + 1), double(kBlackHead.height) / kSpace, 0.05);
    const auto stem = ColumnRun(image, staff.X(1050 + 78 - 7), staff.Y(600));
    ASSERT_TRUE(stem);
    EXPECT_NEAR(Spaces(staff.Y(720) - stem->first), 3.5, 0.06) << "from the head's centre to the tip";
}

TEST_P(EngravingPictureTest, BeamsAreOneSolidRunHalfASpaceThickAQuarterApart) {
    // Between the second and third sixteenths: the main beam from the tips (three and a half spaces above
    // the heads, past the middle line) down to the middle line, the second beam a quarter space below it.
    const int x = staff.X(2000);
    const auto main = ColumnRun(image, x, staff.Y(570));
    ASSERT_TRUE(main);
    // The middle line, centred on the beam's edge, adds half its thickness.
    EXPECT_NEAR(Spaces(main->second - main->first + 1), 0.5 + 0.13 / 2, 0.04);
    const auto second = ColumnRun(image, x, staff.Y(660));
    ASSERT_TRUE(second);
    EXPECT_NEAR(Spaces(second->second - second->first + 1), 0.5, 0.04);
    EXPECT_NEAR(Spaces(second->first - main->second - 1), 0.25 - 0.13 / 2, 0.04) << "the gap";
    // Along their middle rows the beams are ink from the first stem to the last: no stripes, no gaps.
    for (const int y : {570, 660}) {
        const auto along = RowRun(image, staff.X(2000), staff.Y(y));
        ASSERT_TRUE(along);
        EXPECT_LE(along->first, staff.X(1650 + 78 - 7));
        EXPECT_GE(along->second, staff.X(2550 + 78 - 7));
    }
}

TEST_P(EngravingPictureTest, TheThickBarIsOneSolidRunHalfASpaceWide) {
    const auto thick = RowRun(image, staff.X(3650 + 10), staff.Y(420));
    ASSERT_TRUE(thick);
    EXPECT_NEAR(Spaces(thick->second - thick->first + 1), 0.5, 0.03);
    // Solid down the whole staff.
    const auto down = ColumnRun(image, staff.X(3650 + 10), staff.Y(420));
    ASSERT_TRUE(down);
    EXPECT_NEAR(Spaces(down->second - down->first + 1), 4 + 0.13, 0.04);
}

TEST_P(EngravingPictureTest, TheTieRunsFromHeadToHeadBelowThemAwayFromTheStems) {
    // Under the heads of the tied A4s (stems up), between the second line and the bottom one.
    int left = -1;
    int right = -1;
    for (int y = staff.Y(735); y <= staff.Y(826); ++y) {
        for (int x = staff.X(3700); x <= staff.X(4700); ++x) {
            if (Dark(image, x, y)) {
                left = left < 0 ? x : std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_GE(left, 0) << "a tie under the heads";
    // Its thin ends reach the heads' sides (within a quarter space), not the bar line or beyond.
    EXPECT_GE(left, staff.X(3900)) << "starts on the first head's right half";
    EXPECT_LE(left, staff.X(3900 + 78 + 30));
    EXPECT_GE(right, staff.X(4500 - 78 - 30)) << "ends on the second head's left half";
    EXPECT_LE(right, staff.X(4500));
    // Nothing of it above the heads.
    for (int x = staff.X(4000); x <= staff.X(4400); ++x) {
        EXPECT_FALSE(Dark(image, x, staff.Y(560))) << x;
    }
}

TEST_P(EngravingPictureTest, TheTripletFigureStandsJustPastTheBeam) {
    // Stems down: the beam under the heads, its outer edge (the tips) 900 below the line top, under the
    // staff; the figure stands below it, within a space, between the first and the last stems.
    int top = -1;
    for (int y = staff.Y(900 + 10); y < staff.Y(900 + 300); ++y) {
        for (int x = staff.X(5300); x <= staff.X(5650); ++x) {
            if (Dark(image, x, y)) {
                top = top < 0 ? y : top;
            }
        }
    }
    ASSERT_GE(top, 0) << "the figure below the beam";
    EXPECT_LE(Spaces(top - staff.Y(900)), 1.0) << "close to the beam";
    // Nothing on the heads' side, above the staff.
    for (int y = staff.Y(0); y <= staff.Y(340); ++y) {
        for (int x = staff.X(5300); x <= staff.X(5650); ++x) {
            ASSERT_FALSE(Dark(image, x, y)) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, EngravingPictureTest,
                         ::testing::Values(Output{"Png", false}, Output{"Pdf", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
