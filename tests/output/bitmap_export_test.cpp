// ExportationBMP on a recording canvas: the blocks of lines, the numbered names, the refused line count,
// the failures reported once, and the window's limits.
#include "output/bitmap_export.h"
#include "output_fixture.h"
#include "render/layout.h"
#include "support/faulty_file_writer.h"
#include "support/recording_surface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Records every picture started: its size and the lines of the score it was asked to show.
class RecordingCanvas : public BitmapCanvas {
public:
    explicit RecordingCanvas(const DisplayState& display) : display_(display) {}
    struct Started {
        int width;
        int height;
        int firstLine;
        std::unique_ptr<RecordingSurface> surface;
    };
    Surface& Start(int widthTwips, int heightTwips) override {
        pictures.push_back(Started{widthTwips, heightTwips, display_.FirstVisibleLine,
                                   std::make_unique<RecordingSurface>(widthTwips, heightTwips)});
        return *pictures.back().surface;
    }
    QByteArray TakeBmp() override {
        return QByteArrayLiteral("BM-picture-") + QByteArray::number(int(pictures.size()));
    }

    bool IsPicture(const QString& path) const override { return pictureFiles.contains(path); }

    std::vector<Started> pictures;
    QStringList pictureFiles;

private:
    const DisplayState& display_;
};

// Quarter notes until the layout for `width` puts the last one on `line`.
void FillUntilLine(OutputFixture& f, int width, int line) {
    for (int count = 1; count < 4000; ++count) {
        f.FillQuarters(count);
        LayoutScore(f.layout, f.score, f.display, f.errors, width);
        if (f.layout.EventPlace[count + 1].Line == line) {
            return;
        }
    }
    FAIL() << "no score reaches line " << line;
}

// Every record of the score given the text above `text`.
void SetTextsAbove(OutputFixture& f, const QString& text) {
    for (int i = 2; i < kRecordCount && !f.score.Partition[i].isEmpty(); ++i) {
        QStringList fields = f.score.Partition[i].split(QStringLiteral("¤"));
        fields[8] = text;
        f.score.Partition[i] = fields.join(QStringLiteral("¤"));
    }
}

// The vertical place of each text call showing `text`.
std::vector<int> TextTops(const RecordingSurface& surface, const QString& text) {
    std::vector<int> tops;
    for (const QString& call : surface.CallsOf(QStringLiteral("text"))) {
        if (call.contains(QLatin1Char('\'') + text + QLatin1Char('\''))) {
            tops.push_back(call.section(QLatin1Char(' '), 2, 2).toInt());
        }
    }
    return tops;
}

TEST(ExportationBMP, LastRecordOnLineSixInBlocksOfThreeGivesThreePictures) {
    OutputFixture f;
    FillUntilLine(f, 10000, 6);
    SetTextsAbove(f, QStringLiteral("Do"));
    f.display.FirstVisibleLine = 2;
    RecordingCanvas canvas(f.display);
    OutputScope scope = f.Scope();
    const QString path = f.Path(QStringLiteral("Blues.bmp"));
    EXPECT_EQ(ExportationBMP(scope, canvas, path, 10000, 3), 3);
    ASSERT_EQ(canvas.pictures.size(), 3u);
    const int firstLines[] = {0, 3, 6};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(canvas.pictures[i].firstLine, firstLines[i]);
        EXPECT_EQ(canvas.pictures[i].width, 10000);
        // The pictures after the first keep room above their first line.
        EXPECT_EQ(canvas.pictures[i].height, 3 * 2300 + (i == 0 ? 0 : kPictureRoomAbove));
        // The texts above the notes of every line stand inside the picture.
        const std::vector<int> tops = TextTops(*canvas.pictures[i].surface, QStringLiteral("Do"));
        EXPECT_FALSE(tops.empty());
        for (int top : tops) {
            EXPECT_GE(top, 0) << "picture " << i + 1;
            EXPECT_LT(top, canvas.pictures[i].height) << "picture " << i + 1;
        }
        const QString name = f.Path(QStringLiteral("Blues %1.bmp").arg(i + 1));
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(file.readAll(), QByteArrayLiteral("BM-picture-") + QByteArray::number(i + 1));
    }
    EXPECT_FALSE(QFileInfo::exists(f.Path(QStringLiteral("Blues 4.bmp"))));
    // The heading is in the first picture only; the last shows line 6 alone.
    EXPECT_FALSE(canvas.pictures[0]
                     .surface->CallsOf(QStringLiteral("text"))
                     .filter(QStringLiteral("'Titre'"))
                     .isEmpty());
    EXPECT_TRUE(canvas.pictures[1]
                    .surface->CallsOf(QStringLiteral("text"))
                    .filter(QStringLiteral("'Titre'"))
                    .isEmpty());
    EXPECT_EQ(canvas.pictures[2].surface->CallsOf(QStringLiteral("picture ClefSol")).size(), 1);
    EXPECT_EQ(f.display.FirstVisibleLine, 2);
    EXPECT_EQ(f.host.redraws, 1);
    ASSERT_EQ(f.host.selected.size(), 1u);
    EXPECT_EQ(f.host.selected[0], std::make_pair(2, true));
}

TEST(ExportationBMP, ZeroLinesAPictureIsRefused) {
    OutputFixture f;
    f.FillQuarters(20);
    RecordingCanvas canvas(f.display);
    OutputScope scope = f.Scope();
    EXPECT_EQ(ExportationBMP(scope, canvas, f.Path(QStringLiteral("Vide.bmp")), 10000, 0), 0);
    EXPECT_TRUE(canvas.pictures.empty());
    EXPECT_FALSE(QFileInfo::exists(f.Path(QStringLiteral("Vide 1.bmp"))));
}

TEST(ExportationBMP, ScoreWithoutEventsGivesOnePicture) {
    OutputFixture f;
    f.FillQuarters(0);
    RecordingCanvas canvas(f.display);
    OutputScope scope = f.Scope();
    EXPECT_EQ(ExportationBMP(scope, canvas, f.Path(QStringLiteral("Seul.bmp")), 10000, 4), 1);
}

TEST(ExportationBMP, PictureThatCannotBeWrittenIsReportedOnceAndNothingIsWritten) {
    OutputFixture f;
    FillUntilLine(f, 10000, 4);
    FaultyFileWriter failing(FaultyFileWriter::Fault::AtCommit);
    f.fileWriter = &failing;
    RecordingCanvas canvas(f.display);
    OutputScope scope = f.Scope();
    const QString path = f.Path(QStringLiteral("Refus.bmp"));
    EXPECT_EQ(ExportationBMP(scope, canvas, path, 10000, 2), 0);
    ASSERT_EQ(f.prompts.Asked().size(), 1u);
    EXPECT_TRUE(f.prompts.Asked()[0].text.startsWith(QStringLiteral("Impossible de créer le fichier ") +
                                                     f.Path(QStringLiteral("Refus 1.bmp"))));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(QFileInfo::exists(f.Path(QStringLiteral("Refus %1.bmp").arg(i))));
    }
}

TEST(ExportationBMP, AFailureOnALaterPictureLeavesEveryEarlierPictureAsItWas) {
    OutputFixture f;
    FillUntilLine(f, 10000, 4);
    const QString path = f.Path(QStringLiteral("Blues.bmp"));
    for (int i = 1; i <= 3; ++i) {
        QFile old(BitmapFileName(path, i));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old picture " + QByteArray::number(i));
    }
    FaultyFileWriter failing(FaultyFileWriter::Fault::AfterBytes, 10);
    failing.faultFromFile = 3;
    f.fileWriter = &failing;
    RecordingCanvas canvas(f.display);
    OutputScope scope = f.Scope();
    EXPECT_EQ(ExportationBMP(scope, canvas, path, 10000, 2), 0);
    EXPECT_EQ(failing.begun, 3);
    EXPECT_EQ(f.prompts.Asked().size(), 1u);
    for (int i = 1; i <= 3; ++i) {
        QFile old(BitmapFileName(path, i));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "old picture " + QByteArray::number(i));
    }
    EXPECT_EQ(
        QDir(f.folder.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("Blues")).size(),
        3);
}

struct NameCase {
    const char* name;
    const char* path;
    int i;
    const char* expected;
};

class BitmapFileNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(BitmapFileNames, DropTheirBmpAndAddTheNumber) {
    EXPECT_EQ(BitmapFileName(QString::fromUtf8(GetParam().path), GetParam().i),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Names, BitmapFileNames,
                         ::testing::Values(NameCase{"First", "/tmp/Blues.bmp", 1, "/tmp/Blues 1.bmp"},
                                           NameCase{"Tenth", "/tmp/Blues.bmp", 10, "/tmp/Blues 10.bmp"},
                                           NameCase{"UpperCaseBmp", "/tmp/Blues.BMP", 1, "/tmp/Blues 1.bmp"},
                                           NameCase{"OtherSuffix", "/tmp/Air.jpeg", 2, "/tmp/Air.jpeg 2.bmp"},
                                           NameCase{"NoSuffixKeepsTheFolder", "/home/ab", 1,
                                                    "/home/ab 1.bmp"},
                                           NameCase{"ShortPath", "ab", 1, "ab 1.bmp"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExportLimits, ComeFromTheMaximisedWindow) {
    const ExportLimits limits = ExportLimitsOf(19200, 14000, 2300);
    EXPECT_EQ(limits.largestWidth, 18800);
    // (14000 - 600) / 2300 - 1 = 4.83 rounds to 5.
    EXPECT_EQ(limits.largestLines, 5);
    EXPECT_EQ(ExportLimitsOf(19200, 14000, 0).largestLines, 0);
}

} // namespace

namespace {

class ExporterCommandTest : public ::testing::Test {
protected:
    ExporterCommandTest() { f.FillQuarters(10); }
    bool Export(int lines = 3) {
        OutputScope scope = f.Scope();
        return ExporterCommand(scope, canvas, 10000, lines);
    }
    OutputFixture f;
    RecordingCanvas canvas{f.display};
};

TEST_F(ExporterCommandTest, CancelledDialogWritesNothingAndKeepsTheWindow) {
    EXPECT_FALSE(Export());
    EXPECT_TRUE(f.core.SaveCancelled);
    EXPECT_TRUE(canvas.pictures.empty());
    ASSERT_EQ(f.fileDialogs.saveRequests.size(), 1u);
    EXPECT_EQ(f.fileDialogs.saveRequests[0].title, QStringLiteral("Enregistrer"));
    EXPECT_EQ(f.fileDialogs.saveRequests[0].filter, QStringLiteral("Fichiers bitmap (*.bmp)|*.bmp"));
}

TEST_F(ExporterCommandTest, PictureThereAnsweredNoKeepsTheWindow) {
    const QString path = f.Path(QStringLiteral("Air.bmp"));
    f.fileDialogs.saveAnswers << path;
    canvas.pictureFiles << path;
    f.prompts.QueueAnswer(AnswerNo);
    EXPECT_FALSE(Export());
    EXPECT_TRUE(f.core.SaveCancelled);
    ASSERT_EQ(f.prompts.Asked().size(), 1u);
    EXPECT_EQ(f.prompts.Asked()[0].text, QStringLiteral("Le fichier ") + path +
                                             QStringLiteral(" existe déja. Voulez-vous le remplacer ?"));
    EXPECT_EQ(f.prompts.Asked()[0].icon, PromptIcon::Warning);
    EXPECT_TRUE(canvas.pictures.empty());
}

TEST_F(ExporterCommandTest, PictureThereAnsweredYesExports) {
    const QString path = f.Path(QStringLiteral("Air.bmp"));
    f.fileDialogs.saveAnswers << path;
    canvas.pictureFiles << path;
    f.prompts.QueueAnswer(AnswerYes);
    EXPECT_TRUE(Export());
    EXPECT_TRUE(QFileInfo::exists(f.Path(QStringLiteral("Air 1.bmp"))));
}

TEST_F(ExporterCommandTest, FileThatIsNoPictureIsReplacedWithoutAQuestion) {
    f.fileDialogs.saveAnswers << f.Path(QStringLiteral("Texte.bmp"));
    EXPECT_TRUE(Export());
    EXPECT_TRUE(f.prompts.Asked().empty());
    EXPECT_FALSE(canvas.pictures.empty());
}

TEST_F(ExporterCommandTest, ZeroLinesBeepsAndAsksNothing) {
    EXPECT_FALSE(Export(0));
    EXPECT_EQ(f.prompts.Beeps(), 1);
    EXPECT_TRUE(f.fileDialogs.saveRequests.empty());
}

} // namespace
