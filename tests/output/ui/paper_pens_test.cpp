// The print quality changes the resolution a page is drawn at, never the width of its lines: the same
// score printed to PDF at each quality, rendered at 600 dpi, has staff lines of one width.
#include "output/print_score.h"
#include "output_fixture.h"
#include "platform/engraving.h"
#include "platform/paint/paged_printer.h"
#include "support/pdf_page.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct QualityCase {
    const char* name;
    int quality;
};

// The lengths of the runs of dark pixels down column `x`.
std::vector<int> DarkRuns(const QImage& page, int x) {
    std::vector<int> runs;
    int run = 0;
    for (int y = 0; y < page.height(); ++y) {
        if (qGray(page.pixel(x, y)) < 128) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

// The width of the staff lines in pixels of 600 dpi: the commonest dark run down the middle of the page,
// where only the staves and the notes' stems, heads and beams cross.
int StaffLineWidth(const QImage& page) {
    std::vector<int> runs = DarkRuns(page, page.width() / 2);
    if (runs.empty())
        return 0;
    std::sort(runs.begin(), runs.end());
    int best = runs.front();
    int bestCount = 0;
    for (auto it = runs.begin(); it != runs.end();) {
        const auto next = std::upper_bound(it, runs.end(), *it);
        if (next - it > bestCount) {
            best = *it;
            bestCount = int(next - it);
        }
        it = next;
    }
    return best;
}

class PaperPensTest : public ::testing::TestWithParam<QualityCase> {
protected:
    int LineWidthAt(int quality) {
        f.settings.Set(PrintQuality, QString::number(quality));
        const QString pdf = f.Path(QStringLiteral("q%1.pdf").arg(-quality));
        PdfPrinter printer(pdf, DefaultFileWriter());
        OutputScope scope = f.Scope();
        EXPECT_TRUE(PrintScore(scope, 1, printer, false, 10));
        const QImage page = PdfPageAt600Dpi(pdf);
        EXPECT_FALSE(page.isNull());
        return page.isNull() ? 0 : StaffLineWidth(page);
    }
    OutputFixture f;
};

TEST_P(PaperPensTest, StaffLinesKeepTheWidthOfTheMediumQuality) {
    f.FillQuarters(40);
    const int medium = LineWidthAt(-3);
    // The engraver's staff line: 0.13 of a space, 16 twips, 6.7 dots of 600 dpi.
    EXPECT_NEAR(medium, engraving::kStaffLine * 600 / 1440.0, 1);
    EXPECT_NEAR(LineWidthAt(GetParam().quality), medium, 1);
}

INSTANTIATE_TEST_SUITE_P(Qualities, PaperPensTest,
                         ::testing::Values(QualityCase{"Broullion", -1}, QualityCase{"BasseResolution", -2},
                                           QualityCase{"HauteResolution", -4}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
