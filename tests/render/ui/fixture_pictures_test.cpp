// The fixture scores drawn by brisalto-convert, compared with their reference pictures within a tolerance
// (antialiasing may move by a shade between machines; a misplaced glyph or text does not pass).
#include "support/build_folders.h"
#include "support/case_name.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Starts brisalto-convert as a separate process and judges it from outside: by its exit status,
// its standard error and the PNG it writes. RunConverter does the starting for every test here.
// The fixture test then loads the drawn and the reference picture, makes sure they share one size
// and one pixel format, and hands them to Compare; the converter tests look at the status, the
// error lines and the size or absence of the picture. Output goes to a temporary folder that is
// deleted with its test.
const QString kFixtures = QStringLiteral(BRIS_SOURCE_DIR "/tests/render/fixtures/");
const QString kConverter = BuiltProgramFolder() + QStringLiteral("/brisalto-convert");

struct ConvertRun {
    int exitCode = -1;
    QString errors;
};

ConvertRun RunConverter(const QStringList& arguments) {
    QProcess process;
    process.start(kConverter, arguments);
    ConvertRun run;
    // Also false when the program could not be started, so that case is reported as not finished
    // too. On this path exitCode keeps its -1, which matches neither the 0 nor the 1 the tests
    // expect.
    if (!process.waitForFinished(60000)) {
        run.errors = QStringLiteral("did not finish");
        return run;
    }
    // QProcess gives a meaningful exit code only after a normal exit; a crash becomes -1, so it
    // cannot pass for the status 1 of a reported error.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

struct Difference {
    int differing = 0; // pixels with a channel more than 64 apart
    double meanDelta = 0;
};

// Both pictures need the same size, as b is read at a's coordinates. A pixel's difference is that
// of its worst channel: (255, 255, 255) against (255, 200, 180) gives 0, 55 and 75, so 75, which
// counts as differing.
Difference Compare(const QImage& a, const QImage& b) {
    Difference d;
    double total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int delta = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                        std::abs(qBlue(p) - qBlue(q))});
            d.differing += delta > 64 ? 1 : 0;
            total += delta;
        }
    }
    d.meanDelta = total / (double(a.width()) * a.height());
    return d;
}

struct Fixture {
    const char* score;
    int width;
    const char* reference;
};

class FixturePictureTest : public ::testing::TestWithParam<Fixture> {};

TEST_P(FixturePictureTest, TheConverterDrawsTheReferencePicture) {
    const Fixture& f = GetParam();
    QTemporaryDir out;
    const QString actualPath = out.filePath(QStringLiteral("actual.png"));
    const ConvertRun run =
        RunConverter({kFixtures + f.score, actualPath, QStringLiteral("--width"), QString::number(f.width)});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage actual(actualPath);
    const QImage reference(kFixtures + f.reference);
    ASSERT_FALSE(reference.isNull()) << f.reference;
    ASSERT_EQ(actual.size(), reference.size()) << f.reference;
    const Difference d = Compare(actual.convertToFormat(QImage::Format_RGB32),
                                 reference.convertToFormat(QImage::Format_RGB32));
    // One pixel in 5000: a picture of 800 x 460 has 368000 pixels, so at most 73 may differ.
    const int allowed = actual.width() * actual.height() / 5000;
    // The count catches a strong change in a small place, the mean a faint one spread over the
    // picture.
    if (d.differing > allowed || d.meanDelta > 1.0) {
        // The temporary folder goes away with the test, so a picture that fails is kept next to
        // the program's folder.
        const QString kept = BuiltProgramFolder() + QStringLiteral("/../fixture-actual/");
        QDir().mkpath(kept);
        actual.save(kept + f.reference);
        ADD_FAILURE() << f.reference << ": " << d.differing << " pixels differ (at most " << allowed
                      << "), mean delta " << d.meanDelta << "; the picture drawn is in "
                      << kept.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Scores, FixturePictureTest,
                         ::testing::Values(Fixture{"simple.bsl", 12000, "simple.png"},
                                           Fixture{"simple.bsl", 7000, "simple-7000.png"},
                                           Fixture{"rhythms.bsl", 12000, "rhythms.png"}),
                         [](const testing::TestParamInfo<FixturePictureTest::ParamType>& info) {
                             // simple.bsl appears twice, so the width is what keeps the test names
                             // distinct, as gtest requires.
                             return CaseText(info.param.score) + "_Width" + CaseNumber(info.param.width);
                         });

TEST(ConverterTest, FailuresGiveOneLineOnStderrAndStatus1) {
    QTemporaryDir out;
    const QString png = out.filePath(QStringLiteral("x.png"));
    const QString score = kFixtures + QStringLiteral("simple.bsl");
    struct Case {
        const char* name;
        QStringList arguments;
    };
    const Case cases[] = {
        {"missing score", {out.filePath(QStringLiteral("absent.bsl")), png}},
        {"unwritable output", {score, out.filePath(QStringLiteral("no/such/folder/x.png"))}},
        {"bad width", {score, png, QStringLiteral("--width"), QStringLiteral("large")}},
        {"width too small", {score, png, QStringLiteral("--width"), QStringLiteral("100")}},
        {"width without value", {score, png, QStringLiteral("--width")}},
        {"unknown option", {score, png, QStringLiteral("--height"), QStringLiteral("100")}},
        {"one path", {score}},
    };
    for (const Case& c : cases) {
        const ConvertRun run = RunConverter(c.arguments);
        EXPECT_EQ(run.exitCode, 1) << c.name;
        // Lines without the program's name are dropped, so other messages on stderr do not count
        // against the one line expected.
        const QStringList lines = run.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                      .filter(QStringLiteral("brisalto-convert:"));
        EXPECT_EQ(lines.size(), 1) << c.name << ": " << run.errors.toStdString();
    }
    // The cases that name this path share it, so one check after the loop shows that none of them
    // left a picture there.
    EXPECT_FALSE(QFileInfo::exists(png));
}

TEST(ConverterTest, TheWholeScoreIsDrawnHeadingIncluded) {
    QTemporaryDir out;
    const QString png = out.filePath(QStringLiteral("x.png"));
    const ConvertRun run = RunConverter({kFixtures + QStringLiteral("simple.bsl"), png});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage picture(png);
    EXPECT_EQ(picture.width(), 12000 / 15) << "the default width";
    // The heading band and two staff lines, 2300 twips each.
    EXPECT_EQ(picture.height(), 3 * 2300 / 15);
}

} // namespace
