// The depth of the bends on the converter's pictures and web page, measured on the model the score names:
// on hole 3 drawn of the C Richter (B4 unbent), B flat is 3', A 3'' and A flat 3'''.
#include "picture_at_600_dpi.h"
#include "support/build_folders.h"
#include "support/program_run.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr double kPixelsPerTwip = 600.0 / 1440.0;

// A quarter drawn on hole 3 and bent, at `position` with `accidental` (2 flat).
QString BentThree(int position, int accidental) {
    return QStringLiteral("2¤%1¤3¤2¤%2¤Faux¤Faux¤Faux¤¤1¤0¤¤Faux¤").arg(position).arg(accidental);
}

// One bar: B flat, A, A flat bent on hole 3, then a plain 4 blown.
const QStringList kEvents = {BentThree(10, 2), BentThree(11, 0), BentThree(11, 2),
                             QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤")};
// The marks after each of the four holes.
const std::vector<int> kMarks = {1, 2, 3, 0};

bool Dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// The first staff's top line: the first row holding an unbroken run of ink as long as a bar.
int TopLineRow(const QImage& image) {
    const int bar = int(std::lround(2000 * kPixelsPerTwip));
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = Dark(image, x, y) ? run + 1 : 0;
            if (run >= bar) {
                return y;
            }
        }
    }
    return -1;
}

// The inked runs of columns in rows top..bottom, read left to right, told apart by their width: a hole's
// digit is wide, a bend mark narrow (a fifth of the digit's). Gives the marks after each digit.
std::vector<int> MarksAfterEachDigit(const QImage& image, int top, int bottom) {
    const int digitWidth = int(std::lround(60 * kPixelsPerTwip));
    std::vector<int> marks;
    int runStart = -1;
    for (int x = 0; x <= image.width(); ++x) {
        bool ink = false;
        for (int y = top; x < image.width() && y <= bottom && !ink; ++y) {
            ink = Dark(image, x, y);
        }
        if (ink && runStart < 0) {
            runStart = x;
        } else if (!ink && runStart >= 0) {
            if (x - runStart >= digitWidth) {
                marks.push_back(0);
            } else if (!marks.empty()) {
                ++marks.back();
            }
            runStart = -1;
        }
    }
    return marks;
}

class BendMarksPictureTest : public ::testing::TestWithParam<PictureOutput> {
protected:
    void SetUp() override {
        // The score names the delivered model.
        score = SavedScore(t, QStringLiteral("Bends¤Brisalto¤¤Richter en C¤¤120¤150¤"), kEvents,
                           QStringLiteral("bends.bsl"));
    }

    TestApp t;
    QString score;
};

TEST_P(BendMarksPictureTest, EachBentHoleCarriesOneMarkASemitone) {
    const QImage image = PictureAt600Dpi(score, t.Path(QStringLiteral("bends")), GetParam().pdf);
    ASSERT_FALSE(image.isNull());
    const int topLine = TopLineRow(image);
    ASSERT_GE(topLine, 0);
    // The digits and the marks beside them, below the staff and above the breath arrows.
    const auto row = [&](int twipsBelowLineTop) {
        return topLine + int(std::lround((twipsBelowLineTop - 360) * kPixelsPerTwip));
    };
    EXPECT_EQ(MarksAfterEachDigit(image, row(1240), row(1380)), kMarks);
}

INSTANTIATE_TEST_SUITE_P(Outputs, BendMarksPictureTest,
                         ::testing::Values(PictureOutput{"Png", false},
                                           PictureOutput{"PdfThroughPdftoppm", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Harmonica {
    const char* name;
    const char* text; // the score's harmonica
};

class BendMarksWebPageTest : public ::testing::TestWithParam<Harmonica> {};

// The score names the model, or names none and the converter falls back on the delivered C Richter (the
// program folder's settings remember no model).
TEST_P(BendMarksWebPageTest, TheWebPageCarriesTheDepths) {
    TestApp t;
    const QString score =
        SavedScore(t, QStringLiteral("Bends¤Brisalto¤¤%1¤¤120¤150¤").arg(QString::fromUtf8(GetParam().text)),
                   kEvents, QStringLiteral("bends.bsl"));
    const QString html = t.Path(QStringLiteral("bends.html"));
    ASSERT_EQ(RunProgram(BuiltProgramFolder() + QStringLiteral("/brisalto-convert"), {score, html}).exitCode,
              0);
    QFile file(html);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray page = file.readAll();
    // Drawn holes below the dashes; each quarter's two spaces give room to two marks, the third widens
    // the block by one.
    EXPECT_TRUE(page.contains("|           4  |\r\n|--------------|\r\n| 3' 3''3'''   |\r\n"))
        << page.constData();
}

INSTANTIATE_TEST_SUITE_P(Models, BendMarksWebPageTest,
                         ::testing::Values(Harmonica{"NamedByTheScore", "Richter en C"},
                                           Harmonica{"NoneNamedTheDeliveredOne", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
