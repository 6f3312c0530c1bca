// The eighths of a last bar left open, in the picture brisalto-convert draws: the same heads, stems and
// beam as when a bar line closes the bar.
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "files/score_file.h"
#include "support/build_folders.h"
#include "support/program_run.h"
#include "support/test_app.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

const QString kConverter = BuiltProgramFolder() + QStringLiteral("/brisalto-convert");

// 4/4 in C: two quarters, then two eighths, the second with bar-line code `closingBar`.
QString WriteScore(TestApp& t, const QString& name, int closingBar) {
    InitialiseState(t.app, false);
    t.app.score.Partition[0] = QStringLiteral("Croches¤Brisalto¤¤Richter en Do¤¤120¤150¤");
    t.app.score.Partition[1] = QStringLiteral("10¤4¤4¤0000000¤¤¤¤¤¤2¤0¤");
    const QStringList events = {Event(2, 10), Event(2, 10), Event(3, 9), Event(3, 9, false, closingBar)};
    for (int i = 0; i < events.size(); ++i) {
        t.app.score.Partition[2 + i] = events[i];
    }
    const QString path = t.Path(name);
    SaveScore(FilesScopeOf(t.app), path, false);
    return path;
}

QImage Picture(TestApp& t, const QString& score, const QString& name) {
    const QString png = t.Path(name);
    const ProgramRun run =
        RunProgram(kConverter, {score, png, QStringLiteral("--width"), QStringLiteral("9000")});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}

bool Dark(QRgb pixel) {
    return qGray(pixel) < 128;
}

// Whether column x holds a vertical dark stroke at least `length` pixels long.
bool HasStroke(const QImage& image, int x, int length) {
    int run = 0;
    for (int y = 0; y < image.height(); ++y) {
        run = Dark(image.pixel(x, y)) ? run + 1 : 0;
        if (run >= length) {
            return true;
        }
    }
    return false;
}

// The first column where `closed` has a stroke as tall as the staff (32 px) that `open` lacks: its bar line.
int ClosingBarColumn(const QImage& closed, const QImage& open) {
    for (int x = 0; x < closed.width(); ++x) {
        if (HasStroke(closed, x, 30) && !HasStroke(open, x, 30)) {
            return x;
        }
    }
    return -1;
}

int DifferingPixels(const QImage& a, const QImage& b, int width) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            differing += Dark(a.pixel(x, y)) != Dark(b.pixel(x, y)) ? 1 : 0;
        }
    }
    return differing;
}

TEST(BeamPictureTest, AnOpenLastBarShowsItsEighthsAsAClosedOneDoes) {
    TestApp t;
    const QImage open = Picture(t, WriteScore(t, QStringLiteral("open.bsl"), 0), QStringLiteral("open.png"));
    const QImage closed =
        Picture(t, WriteScore(t, QStringLiteral("closed.bsl"), 1), QStringLiteral("closed.png"));
    ASSERT_FALSE(open.isNull());
    ASSERT_EQ(open.size(), closed.size());
    const int bar = ClosingBarColumn(closed, open);
    ASSERT_GT(bar, 0) << "the closed bar has its bar line";
    // Left of the closing bar line both pictures hold the same notes; a pixel or two of antialiasing may
    // move.
    EXPECT_LE(DifferingPixels(open, closed, bar - 3), 4);
}

} // namespace
