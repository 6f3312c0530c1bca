// Nothing the user had is lost through the converter program: a bitmap set that fails on a full disk,
// damaged settings, outputs that are the input through a link, and a version-1 score of more notes than
// a score holds, each with the previous files compared byte for byte.
#include "converter_run.h"
#include "core/score.h"
#include "files/delivered_settings.h"
#include "files/hrm_fixture.h"
#include "files/settings_file.h"
#include "platform/rich_text.h"
#include "support/test_app.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <unistd.h>

namespace {

// Runs the converter as a child process and checks its exit code, its message lines and the bytes
// left on disk. The bitmap and settings tests share a fixture that copies the converter into a
// temporary folder and writes a score of 60 notes there; they put earlier pictures under the names
// the export uses, run it, then read the pictures back. The tests on links and long scores run the
// converter without such a copy, in a plain temporary folder. Parameter tables supply the cases,
// and small builder functions make the input bytes.
const QString kSep = QString(QChar(kRecordSeparator));

// A score of `events` quarter notes on holes 1..9 with a text above each, as the editor writes it.
QByteArray ScoreDocument(int events) {
    QString text = kDefaultPropertiesRecord + kSep + kDefaultSignatureRecord + kSep;
    // Two of the kRecordCount records are already in the text, so the loop makes the rest. The
    // separator is added for an empty record too, which keeps the number of records whole in a
    // short score; events past kRecordCount - 2 would be dropped.
    for (int i = 0; i < kRecordCount - 2; ++i) {
        if (i < events) {
            // The two numbers cycle with periods of 8 and 9: event 0 gets 6 and hole 1, event 8
            // gets 6 and hole 9, event 9 gets 7 and hole 1.
            text += QStringLiteral("2¤%1¤%2¤1¤0¤Faux¤Faux¤Faux¤Do¤0¤0¤¤Faux¤").arg(6 + i % 8).arg(1 + i % 9);
        }
        text += kSep;
    }
    return WriteRichText(text);
}

// The pictures "out 1.bmp" … "out 3.bmp" of an earlier export, each its own bytes.
QByteArray EarlierPicture(int i) {
    // The number at the end makes the contents differ, so a picture swapped with another one also
    // counts as changed.
    return QByteArrayLiteral("the earlier picture ") + QByteArray::number(i);
}

// A program folder of its own: the converter's copy reads the settings file there.
class ConverterCopyTest : public testing::Test {
protected:
    // A failed ASSERT in here keeps the test body from running, so the tests can rely on the copy
    // and on the score file.
    void SetUp() override {
        converter = CopyConverterInto(t.folder.path());
        ASSERT_FALSE(converter.isEmpty());
        ASSERT_TRUE(WriteOutput(score, ScoreDocument(60)));
    }
    ConverterRun Convert(const QStringList& arguments, ChildLimits limits = {}) {
        return RunConverterProgram(arguments, limits, 60000, converter);
    }
    void WriteEarlierPictures(const QString& folder) {
        for (int i = 1; i <= 3; ++i) {
            // A failed ASSERT leaves just this helper: the failure is recorded, but the calling
            // test goes on.
            ASSERT_TRUE(WriteOutput(folder + QStringLiteral("/out %1.bmp").arg(i), EarlierPicture(i)));
        }
    }
    void ExpectEarlierPictures(const QString& folder) {
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(ReadOutput(folder + QStringLiteral("/out %1.bmp").arg(i)), EarlierPicture(i))
                << "picture " << i;
        }
    }
    // Must stay declared before score, whose initializer calls t.Path: members are built in
    // declaration order.
    TestApp t;
    QString converter;
    const QString score = t.Path(QStringLiteral("score.bsl"));
};

TEST_F(ConverterCopyTest, ABitmapSetThatFillsTheDiskLeavesEveryEarlierPicture) {
    // One picture's size, from an export where there is room.
    QTemporaryDir room;
    const ConverterRun measured = Convert(
        {score, room.filePath(QStringLiteral("out.bmp")), QStringLiteral("--lines"), QStringLiteral("1")});
    ASSERT_EQ(measured.exitCode, 0) << measured.errors.toStdString();
    // Proves that this score gives at least three pictures, so the set covers the names of all
    // three earlier ones.
    ASSERT_TRUE(QFileInfo::exists(room.filePath(QStringLiteral("out 3.bmp"))));
    const qint64 picture = QFileInfo(room.filePath(QStringLiteral("out 1.bmp"))).size();

    // Room for the first picture and half of the second.
    FullFileSystem disk(int(picture * 3 / 2 / 1024) + 16);
    if (!disk.Mounted()) {
        GTEST_SKIP() << "mounting a tmpfs needs root";
    }
    WriteEarlierPictures(disk.Path(QString()));
    const ConverterRun run = Convert(
        {score, disk.Path(QStringLiteral("out.bmp")), QStringLiteral("--lines"), QStringLiteral("1")});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
    const QStringList lines = ConverterLines(run);
    ASSERT_EQ(lines.size(), 1) << run.errors.toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("No space left on device"))) << lines[0].toStdString();
    ExpectEarlierPictures(disk.Path(QString()));
    // The earlier pictures stop at 3, so a fourth could come only from the failed export.
    EXPECT_FALSE(QFileInfo::exists(disk.Path(QStringLiteral("out 4.bmp"))));
}

// The settings are held as a function, so the bytes are built when the test runs and not when the
// cases are registered.
struct DamagedCase {
    const char* name;
    QByteArray (*settings)();
};

QByteArray NineHundredX() {
    return WriteRichText(QString(900, QLatin1Char('x')));
}
QByteArray RandomBytes() {
    // The fixed seed makes std::mt19937 give the same bytes on each run, so a failure can be
    // repeated.
    std::mt19937 random(20270104);
    QByteArray bytes(4096, Qt::Uninitialized);
    for (char& b : bytes) {
        b = char(random() & 0xFF);
    }
    return bytes;
}
QByteArray LongField() {
    // Starts from valid settings and spoils a single field, so the refusal can come only from that
    // field's length.
    QStringList values = DeliveredSettings();
    values[TitleFont] = QString(2500, QLatin1Char('A'));
    return WriteRichText(SettingsText(values));
}
QByteArray LineHeightZero() {
    QStringList values = DeliveredSettings();
    // Zero reads well as a number, so this case needs a check of the value's range and not just of
    // its form.
    values[LineHeightSetting] = QStringLiteral("0");
    return WriteRichText(SettingsText(values));
}
QByteArray NoByte() {
    // The file is still written, with no content: the test expects an empty settings file to be
    // refused like the other damaged ones.
    return QByteArray();
}

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class DamagedSettingsTest : public ConverterCopyTest, public testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettingsTest, TheBitmapExportWritesNothingAndSaysWhy) {
    // SetUp has already written a good score, which leaves the settings as the one damaged input.
    ASSERT_TRUE(WriteOutput(t.SettingsPath(), GetParam().settings()));
    WriteEarlierPictures(t.folder.path());
    const ConverterRun run =
        Convert({score, t.Path(QStringLiteral("out.bmp")), QStringLiteral("--lines"), QStringLiteral("1")});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
    const QStringList lines = ConverterLines(run);
    // Exactly one line: a second message would fail here, and the index below needs the line to
    // exist.
    ASSERT_EQ(lines.size(), 1) << run.errors.toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("the settings file ") + t.SettingsPath() +
                                  QStringLiteral(" is damaged")))
        << lines[0].toStdString();
    ExpectEarlierPictures(t.folder.path());
    EXPECT_FALSE(QFileInfo::exists(t.Path(QStringLiteral("out 4.bmp"))));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedSettingsTest,
    testing::Values(DamagedCase{"NineHundredX", NineHundredX}, DamagedCase{"RandomBytes", RandomBytes},
                    DamagedCase{"FieldOf2500Characters", LongField},
                    DamagedCase{"LineHeightZero", LineHeightZero}, DamagedCase{"EmptyFile", NoByte}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

struct SameFileCase {
    const char* name;
    // The input's name, the output's, and the file made a link to the input (none when empty).
    const char* input;
    const char* output;
    const char* link;
    bool symbolic;
};

class SameFileTest : public testing::TestWithParam<SameFileCase> {};

TEST_P(SameFileTest, AnOutputThatIsTheInputIsRefusedAndTheInputStays) {
    const SameFileCase& c = GetParam();
    QTemporaryDir dir;
    const QString input = dir.filePath(QString::fromUtf8(c.input));
    const QByteArray document = ScoreDocument(3);
    ASSERT_TRUE(WriteOutput(input, document));
    // Without a link, the clash has to come from the names alone, as with input "o 1.bmp" and
    // output "o.bmp".
    if (*c.link != '\0') {
        const QByteArray from = QFile::encodeName(input);
        const QByteArray to = QFile::encodeName(dir.filePath(QString::fromUtf8(c.link)));
        // A hard link is a second name for the same file, with no target path to follow, while a
        // symbolic link leads to the input by its path. Comparing path texts would find neither.
        ASSERT_EQ(c.symbolic ? ::symlink(from.constData(), to.constData())
                             : ::link(from.constData(), to.constData()),
                  0);
    }
    QStringList arguments{input, dir.filePath(QString::fromUtf8(c.output))};
    // With --lines the converter writes a numbered set, so "o.bmp" stands for "o 1.bmp", "o 2.bmp"
    // and so on. The clash is then with a file that the command line does not name as output.
    if (arguments[1].endsWith(QStringLiteral(".bmp"))) {
        arguments << QStringLiteral("--lines") << QStringLiteral("1");
    }
    const ConverterRun run = RunConverterProgram(arguments);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 1) << run.errors.toStdString();
    const QStringList lines = ConverterLines(run);
    ASSERT_EQ(lines.size(), 1) << run.errors.toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("is the input"))) << lines[0].toStdString();
    // Writing through either kind of link would change these bytes, so reading the input back is
    // enough to show it was left alone.
    EXPECT_EQ(ReadOutput(input), document);
}

INSTANTIATE_TEST_SUITE_P(
    Links, SameFileTest,
    testing::Values(SameFileCase{"HardLinkScore", "in.bsl", "copy.bsl", "copy.bsl", false},
                    SameFileCase{"HardLinkPicture", "in.bsl", "out.png", "out.png", false},
                    SameFileCase{"SymbolicLinkScore", "in.bsl", "copy.bsl", "copy.bsl", true},
                    SameFileCase{"SymbolicLinkMidi", "in.bsl", "out.mid", "out.mid", true},
                    SameFileCase{"FirstBitmapIsTheInput", "o 1.bmp", "o.bmp", "", false},
                    SameFileCase{"SecondBitmapIsAHardLink", "in.bsl", "o.bmp", "o 2.bmp", false},
                    SameFileCase{"SecondBitmapIsASymbolicLink", "in.bsl", "o.bmp", "o 2.bmp", true}),
    [](const testing::TestParamInfo<SameFileCase>& info) { return std::string(info.param.name); });

// A version-1 score of 5,100 notes: 170 lines of 30 quarter notes, hole 4 drawn.
QByteArray LongVersionOneScore() {
    using namespace hrm_test;
    QStringList symbols;
    QStringList tablature;
    // Each turn adds 30 symbols with their line break and one tablature line of 30 entries, which
    // keeps notes and tablature in step: 170 x 30 = 5,100.
    for (int line = 0; line < 170; ++line) {
        for (int column = 1; column <= 30; ++column) {
            symbols << Symbol(column, 540, QStringLiteral("Noire"));
        }
        symbols << LineBreak();
        tablature << TabLine(QStringList(30, QStringLiteral("4X1")));
    }
    return WriteRichText(HrmText(QStringLiteral("Longue"), QStringLiteral("Moi"), symbols, tablature));
}

// The parameter is the output's file name, whose suffix tells the formats apart.
class NotesLeftOutTest : public testing::TestWithParam<const char*> {};

TEST_P(NotesLeftOutTest, EveryOutputSaysThatNotesWereLeftOut) {
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("longue.hrm"));
    ASSERT_TRUE(WriteOutput(input, LongVersionOneScore()));
    const QString output = dir.filePath(QString::fromLatin1(GetParam()));
    const ConverterRun run = RunConverterProgram({input, output}, {}, 120000);
    ASSERT_TRUE(run.finished);
    // Leaving notes out is a warning and not a failure: the output is still written and the exit
    // code stays 0.
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // QFileInfo gives size 0 for a file that does not exist, so this catches a missing output as
    // well as an empty one.
    EXPECT_TRUE(QFileInfo(output).size() > 0);
    // Other message lines are allowed; just the warnings are counted, and the single one must
    // state the limit.
    const QStringList warnings = ConverterLines(run).filter(QStringLiteral("warning:"));
    ASSERT_EQ(warnings.size(), 1) << run.errors.toStdString();
    EXPECT_TRUE(warnings[0].contains(QString::number(kNoteLimit))) << warnings[0].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Outputs, NotesLeftOutTest,
                         testing::Values("out.bsl", "out.mid", "out.html", "out.png"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // The suffix becomes the test's name, "out.mid" giving "mid", so two
                             // outputs with the same suffix would clash.
                             return QFileInfo(QString::fromLatin1(info.param)).suffix().toStdString();
                         });

} // namespace
