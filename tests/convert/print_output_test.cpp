// brisalto-convert's paper and picture outputs, run as a program: the PDF read back with pdfinfo,
// pdftotext and pdftoppm, the web page, the numbered bitmaps, and the refused options.
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "converter_run.h"
#include "files/score_file.h"
#include "support/build_folders.h"
#include "support/pdf_page.h"
#include "support/program_run.h"
#include "support/test_app.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Event(int i) {
    // Quarter notes blown and drawn on holes 1..9, hole 7 drawn every seventh note.
    const int hole = 1 + i % 9;
    return QStringLiteral("2¤%1¤%2¤%3¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤").arg(6 + i % 8).arg(hole).arg(1 + i % 2);
}

class PrintOutputTest : public ::testing::Test {
protected:
    PrintOutputTest() {
        // The converter reads Param.rtf beside itself: a copy of the program and of the modules it loads
        // from its folder, in the test's folder, takes the test's settings.
        converter = CopyConverterInto(t.folder.path());
        if (converter.isEmpty()) {
            ADD_FAILURE() << "cannot copy the converter";
        }
    }

    QString WriteScore(int events, const QString& title = QStringLiteral("Blues du matin")) {
        InitialiseState(t.app, false);
        t.app.score.Partition[0] =
            title + QStringLiteral("¤Jean Harpe¤Pour deux mains¤Richter en Do¤¤120¤150¤");
        for (int i = 0; i < events; ++i) {
            t.app.score.Partition[2 + i] = Event(i);
        }
        const QString path = t.Path(QStringLiteral("score.bsl"));
        SaveScore(FilesScopeOf(t.app), path, false);
        return path;
    }

    ProgramRun Convert(const QStringList& arguments) { return RunProgram(converter, arguments); }

    // The number of pages pdfinfo reads, -1 when it cannot.
    int PdfPages(const QString& pdf) {
        const ProgramRun info = RunProgram(QStringLiteral("pdfinfo"), {pdf});
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info.out);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    QString PageText(const QString& pdf, int page) {
        return RunProgram(QStringLiteral("pdftotext"),
                          {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                           QString::number(page), QStringLiteral("-layout"), pdf, QStringLiteral("-")})
            .out;
    }

    TestApp t;
    QString converter;
};

TEST_F(PrintOutputTest, ShortScorePrintsOnePageWithTitleHolesAndFooter) {
    const QString pdf = t.Path(QStringLiteral("court.pdf"));
    const ProgramRun run = Convert({WriteScore(7), pdf});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_EQ(run.out.trimmed(), pdf);
    EXPECT_EQ(PdfPages(pdf), 1);
    const QString text = PageText(pdf, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Blues du matin")));
    EXPECT_TRUE(text.contains(QStringLiteral("Harmonica : Richter en Do")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("1\\s+2\\s+3\\s+4\\s+5\\s+6\\s+7"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Jean Harpe - Blues du matin. Page 1")));
}

// The heads, signs and rests are letters of the music font embedded once, not an outline drawn for each:
// a long score's PDF stays small and quick to write.
TEST_F(PrintOutputTest, MusicGlyphsAreTextOfTheEmbeddedMusicFont) {
    const QString pdf = t.Path(QStringLiteral("glyphes.pdf"));
    const ProgramRun run = Convert({WriteScore(40), pdf});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const ProgramRun fonts = RunProgram(QStringLiteral("pdffonts"), {pdf});
    ASSERT_EQ(fonts.exitCode, 0);
    const QRegularExpression embedded(QStringLiteral("(?m)^Emmentaler\\S* .* yes +\\S+ +yes"));
    EXPECT_TRUE(fonts.out.contains(embedded)) << fonts.out.toStdString();
}

TEST_F(PrintOutputTest, LongScoreNumbersEveryPageAndBreaksBetweenLines) {
    const QString pdf = t.Path(QStringLiteral("long.pdf"));
    const ProgramRun run = Convert({WriteScore(600), pdf});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const int pages = PdfPages(pdf);
    ASSERT_GE(pages, 3);
    // With the delivered print margins a page holds six text lines: the heading and five staves first,
    // six staves after; every staff's nine holes text stands whole on one page.
    int holesLines = 0;
    for (int page = 1; page <= pages; ++page) {
        const QString text = PageText(pdf, page);
        EXPECT_TRUE(text.contains(QStringLiteral(". Page %1").arg(page))) << page;
        EXPECT_EQ(text.contains(QStringLiteral("Blues du matin")), true);
        holesLines += int(text.count(QRegularExpression(QStringLiteral("(?m)^ *\\d( +\\d){7,} *$"))));
        if (page < pages) {
            EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("(?m)^ *\\d( +\\d){7,} *$"))),
                      page == 1 ? 5 : 6)
                << text.toStdString();
        }
    }
    EXPECT_EQ(pages, (holesLines + 1 + 5) / 6);
}

struct FooterCase {
    const char* name;
    const char* title;
    const char* author;
    const char* page;
    const char* footer;
};

class PdfFooters : public PrintOutputTest, public ::testing::WithParamInterface<FooterCase> {};

TEST_P(PdfFooters, SecondPageFooterFollowsTheSettings) {
    t.settings.ChangeParamètre(PrintFooterTitle, QString::fromUtf8(GetParam().title));
    t.settings.ChangeParamètre(PrintFooterAuthor, QString::fromUtf8(GetParam().author));
    t.settings.ChangeParamètre(PrintFooterPage, QString::fromUtf8(GetParam().page));
    const QString pdf = t.Path(QStringLiteral("pied.pdf"));
    const ProgramRun run = Convert({WriteScore(300), pdf});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    ASSERT_GE(PdfPages(pdf), 2);
    // pdftotext gives runs of spaces as one: the exact spacing is the footer tests' own.
    const QStringList lines = PageText(pdf, 2).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QString last;
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty() && !line.trimmed().startsWith(QLatin1Char('\f'))) {
            last = line.simplified();
        }
    }
    EXPECT_EQ(last, QString::fromUtf8(GetParam().footer));
}

INSTANTIATE_TEST_SUITE_P(Settings, PdfFooters,
                         ::testing::Values(FooterCase{"AllThree", "Vrai", "Vrai", "Vrai",
                                                      "Jean Harpe - Blues du matin. Page 2"},
                                           FooterCase{"PageOnly", "Faux", "Faux", "Vrai", ". Page 2"},
                                           FooterCase{"TitleOnly", "Vrai", "Faux", "Faux", "Blues du matin"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrintOutputTest, PageAt600DpiShowsCrispStaffLines) {
    // Medium quality: the document is drawn at 600 dots an inch, pens counting those dots.
    t.settings.ChangeParamètre(PrintQuality, QStringLiteral("-3"));
    const QString pdf = t.Path(QStringLiteral("net.pdf"));
    ASSERT_EQ(Convert({WriteScore(20), pdf}).exitCode, 0);
    const QImage page = PdfPageAt600Dpi(pdf);
    ASSERT_FALSE(page.isNull());
    // A4 at 600 dpi.
    EXPECT_NEAR(page.width(), 4961, 2);
    EXPECT_NEAR(page.height(), 7016, 2);
    // The first staff: line 1 starts at the top margin (1000) + 2300, its top staff line 360 lower; a staff
    // line is a row of black pixels across the page, 0.13 of a staff space (16 twips, 6.7 dots at this
    // resolution) thick and no blur around.
    const int staffTop = int((1000 + 2300 + 360) / 1440.0 * 600);
    int blackRows = 0;
    int greyRows = 0;
    for (int y = staffTop - 10; y <= staffTop + 10; ++y) {
        int black = 0;
        int grey = 0;
        for (int x = 1000; x < 3500; ++x) {
            const int v = qGray(page.pixel(x, y));
            black += v < 60;
            grey += v >= 60 && v < 200;
        }
        blackRows += black > 2000;
        greyRows += grey > 2000;
    }
    EXPECT_GE(blackRows, 6);
    EXPECT_LE(blackRows, 8);
    EXPECT_LE(greyRows, 1);
}

TEST_F(PrintOutputTest, WebPageEscapesTheTitleAndFollowsTheWidth) {
    const QString score = WriteScore(60, QStringLiteral("<script>alert(1)</script>"));
    const QString wide = t.Path(QStringLiteral("large.html"));
    const QString narrow = t.Path(QStringLiteral("etroit.html"));
    ASSERT_EQ(Convert({score, wide}).exitCode, 0);
    ASSERT_EQ(Convert({score, narrow, QStringLiteral("--width"), QStringLiteral("6000")}).exitCode, 0);
    QFile file(wide);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray page = file.readAll();
    EXPECT_FALSE(page.contains("<script>"));
    EXPECT_TRUE(page.contains("<H1>&lt;script&gt;alert(1)&lt;/script&gt;</H1>"));
    QFile other(narrow);
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    // Each layout line is one block, its dashed line starting "|-".
    const auto blocks = [](const QByteArray& bytes) { return bytes.count("\r\n|-"); };
    EXPECT_GT(blocks(other.readAll()), blocks(page));
}

TEST_F(PrintOutputTest, BitmapsAreNumberedFromOne) {
    const QString bmp = t.Path(QStringLiteral("Blues.bmp"));
    const ProgramRun run = Convert({WriteScore(40), bmp, QStringLiteral("--lines"), QStringLiteral("2")});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QStringList written = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(written.size(), 2);
    for (int i = 0; i < written.size(); ++i) {
        EXPECT_EQ(written[i], t.Path(QStringLiteral("Blues %1.bmp").arg(i + 1)));
        const QImage picture(written[i], "BMP");
        ASSERT_FALSE(picture.isNull()) << written[i].toStdString();
        EXPECT_EQ(picture.width(), 667); // 10000 / 15, a part of a pixel counting whole
        // 2 x 2300 / 15, and the room above the first line from the second picture on.
        EXPECT_EQ(picture.height(), i == 0 ? 307 : 334);
    }
    EXPECT_FALSE(QFileInfo::exists(t.Path(QStringLiteral("Blues %1.bmp").arg(written.size() + 1))));
}

struct DpiCase {
    const char* name;
    const char* output; // the picture written, or the first of the numbered bitmaps
    QStringList options;
    QSize size;
};

class DpiPictures : public PrintOutputTest, public ::testing::WithParamInterface<DpiCase> {};

TEST_P(DpiPictures, PicturesHaveThePixelsOfTheirResolution) {
    const DpiCase& c = GetParam();
    const QString out = t.Path(QString::fromUtf8(c.output));
    const QString asked = out.endsWith(QStringLiteral(" 1.bmp")) ? t.Path(QStringLiteral("d.bmp")) : out;
    const ProgramRun run = Convert(QStringList{WriteScore(12), asked} + c.options);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QImage picture(out);
    ASSERT_FALSE(picture.isNull()) << out.toStdString();
    EXPECT_EQ(picture.size(), c.size);
}

void PrintTo(const DpiCase& c, std::ostream* out) {
    *out << c.name;
}

// 12000 twips wide by default for a PNG, 10000 for the bitmaps; two lines of 2300 twips high; whole pixels
// counting a part of one.
INSTANTIATE_TEST_SUITE_P(
    Outputs, DpiPictures,
    ::testing::Values(DpiCase{"PngAtTheScreensResolution", "d.png", {}, QSize(800, 307)},
                      DpiCase{"PngAt192Dpi", "d.png", {"--dpi", "192"}, QSize(1600, 614)},
                      DpiCase{"PngAt100Dpi", "d.png", {"--dpi", "100"}, QSize(834, 320)},
                      DpiCase{"BitmapAt48Dpi", "d 1.bmp", {"--lines", "2", "--dpi", "48"}, QSize(334, 154)},
                      DpiCase{
                          "BitmapAt144Dpi", "d 1.bmp", {"--lines", "2", "--dpi", "144"}, QSize(1000, 460)}),
    [](const auto& info) { return std::string(info.param.name); });

struct PenDpiCase {
    const char* name;
    const char* quality;
    const char* dpi;
};

class PdfPens : public PrintOutputTest, public ::testing::WithParamInterface<PenDpiCase> {};

TEST_P(PdfPens, KeepTheirWidthOnThePageWhateverTheDpiAndTheQuality) {
    // The staff line is a band of the engraver's 0.13 space (16 twips, 6.7 pixels at 600 dpi) whether the
    // page is drawn at 150, 300 or 1200 dots an inch: rounded to whole dots of the page's resolution, 5 to
    // 9 pixels at 600 dpi.
    t.settings.ChangeParamètre(PrintQuality, QString::fromLatin1(GetParam().quality));
    const QString pdf = t.Path(QStringLiteral("gros.pdf"));
    QStringList arguments{WriteScore(20), pdf};
    if (*GetParam().dpi)
        arguments << QStringLiteral("--dpi") << QString::fromLatin1(GetParam().dpi);
    ASSERT_EQ(Convert(arguments).exitCode, 0);
    const QImage page = PdfPageAt600Dpi(pdf);
    ASSERT_FALSE(page.isNull());
    const int staffTop = int((1000 + 2300 + 360) / 1440.0 * 600);
    int blackRows = 0;
    for (int y = staffTop - 20; y <= staffTop + 20; ++y) {
        int black = 0;
        for (int x = 1000; x < 3500; ++x) {
            black += qGray(page.pixel(x, y)) < 60;
        }
        blackRows += black > 2000;
    }
    EXPECT_GE(blackRows, 5);
    EXPECT_LE(blackRows, 9);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, PdfPens,
                         ::testing::Values(PenDpiCase{"Dpi300AtBestQuality", "-4", "300"},
                                           PenDpiCase{"Dpi150AtBestQuality", "-4", "150"},
                                           PenDpiCase{"DraftQuality", "-1", ""},
                                           PenDpiCase{"BestQuality", "-4", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    QStringList arguments;
    const char* message;
};

class RefusedOptions : public PrintOutputTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedOptions, SayWhyOnOneLineAndExitWithOne) {
    QStringList arguments{WriteScore(4)};
    for (const QString& argument : GetParam().arguments) {
        arguments << (argument.startsWith(QStringLiteral("OUT")) ? t.Path(argument.mid(3)) : argument);
    }
    const ProgramRun run = Convert(arguments);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(GetParam().message))) << run.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(t.Path(QStringLiteral("x 1.bmp"))));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedOptions,
    ::testing::Values(
        RefusedCase{"ZeroLines", {"OUTx.bmp", "--lines", "0"}, "needs --lines N with N from 1 to 9"},
        RefusedCase{"NoLines", {"OUTx.bmp"}, "needs --lines N"},
        RefusedCase{"TenLines", {"OUTx.bmp", "--lines", "10"}, "needs --lines N with N from 1 to 9"},
        RefusedCase{"NarrowPicture", {"OUTx.bmp", "--lines", "2", "--width", "4999"}, "from 5000 to 20000"},
        RefusedCase{"WidePicture", {"OUTx.bmp", "--lines", "2", "--width", "20001"}, "from 5000 to 20000"},
        RefusedCase{"LinesForAPdf", {"OUTx.pdf", "--lines", "2"}, "--lines is only for a .bmp output"},
        RefusedCase{"PdfInAMissingFolder", {"OUTnul/x.pdf"}, "cannot write the PDF file"},
        RefusedCase{"PageInAMissingFolder", {"OUTnul/x.html"}, "cannot write the web page"},
        RefusedCase{"DpiTooLow", {"OUTx.png", "--dpi", "23"}, "--dpi must be from 24 to 1200"},
        RefusedCase{
            "DpiTooHigh", {"OUTx.bmp", "--lines", "2", "--dpi", "1201"}, "--dpi must be from 24 to 1200"},
        RefusedCase{"DpiNotANumber", {"OUTx.pdf", "--dpi", "fin"}, "--dpi needs a number of dots per inch"},
        RefusedCase{
            "DpiForAWebPage", {"OUTx.html", "--dpi", "100"}, "--dpi is only for a .png, .bmp or .pdf output"},
        RefusedCase{
            "DpiForMidi", {"OUTx.mid", "--dpi", "100"}, "--dpi is only for a .png, .bmp or .pdf output"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
