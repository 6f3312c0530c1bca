// Hostile inputs through the real converter program: it ends with 0 or 1 in bounded time and memory,
// leaves the previous output as it was when it fails, and writes a whole file when it succeeds.
#include "converter_run.h"
#include "core/score.h"
#include "output_checks.h"
#include "platform/rich_text.h"
#include "support/tallest_score.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <sys/stat.h>

namespace {

constexpr qint64 kAddressSpace = qint64(1) << 30;
constexpr int kTimeoutMs = 60000;
const QByteArray kPrevious = QByteArrayLiteral("the previous output, byte for byte");
const QString kSep = QString(QChar(kRecordSeparator));

// The text of a score holding `events` after the default records 0 and 1, with `records` separators in
// all (5001 for a score the editor writes).
QString ScoreText(const QStringList& events, int records = kRecordCount) {
    QStringList all = {kDefaultPropertiesRecord, kDefaultSignatureRecord};
    all += events;
    QString text;
    for (int i = 0; i < records; ++i) {
        text += (i < all.size() ? all[i] : QString()) + kSep;
    }
    return text;
}

const QString kQuarter = QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");

QByteArray GoodScore() {
    return WriteRichText(ScoreText({kQuarter, kQuarter, kQuarter}));
}

QByteArray RandomBytes() {
    std::mt19937 random(20261221);
    QByteArray bytes(8192, Qt::Uninitialized);
    for (char& b : bytes) {
        b = char(random() & 0xFF);
    }
    return bytes;
}

// Each field of a note at its most hostile: huge, negative, not a number, far too long.
QStringList HostileNotes() {
    // A text above the note of 500 characters: the record stays under its 600.
    const QString longText(500, QLatin1Char('x'));
    return {
        QStringLiteral("99999¤99999¤99999999999999999999¤99¤99¤Vrai¤Vrai¤Vrai¤%1¤99999¤99999¤Do¤Vrai¤")
            .arg(longText),
        QStringLiteral("-32768¤-32768¤-1¤-1¤-1¤Faux¤Faux¤Faux¤¤-32768¤-32768¤¤Faux¤"),
        QStringLiteral("x¤y¤z¤w¤v¤peut-être¤?¤!¤\\{¤1e308¤NaN¤§§¤oui¤"),
        QStringLiteral("¤¤¤¤¤¤¤¤¤¤¤¤¤"),
        QStringLiteral("2¤9¤4¤1¤0¤Faux¤Faux¤Vrai¤¤0¤13¤C¤Vrai¤"),
        QStringLiteral("5¤1¤10¤2¤2¤Vrai¤Faux¤Vrai¤¤12¤12¤Zz9¤Vrai¤"),
        QStringLiteral("0¤30¤0¤0¤0¤Vrai¤Faux¤Faux¤¤0¤12¤¤Faux¤"),
        kQuarter,
    };
}

enum class Outcome { Fails, Succeeds };

struct HostileCase {
    const char* name;
    // Makes the input in `dir` and gives its path.
    QString (*input)(const QTemporaryDir& dir);
    Outcome outcome;
    // The output named, relative to the folder; empty: the input itself.
    const char* output = "out.png";
    QStringList options = {};
    // What the one line of a refusal says (the way out of a bound), when told.
    const char* message = nullptr;
};

QString Put(const QTemporaryDir& dir, const QByteArray& bytes) {
    return PutInput(dir, QStringLiteral("in.bsl"), bytes);
}

QString Empty(const QTemporaryDir& dir) {
    return Put(dir, QByteArray());
}
QString Random(const QTemporaryDir& dir) {
    return Put(dir, RandomBytes());
}
QString HeaderAlone(const QTemporaryDir& dir) {
    return Put(dir, "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
                    "\\viewkind4\\uc1\\pard\\f0\\fs20 }");
}
QString NotRtf(const QTemporaryDir& dir) {
    return Put(dir, "Ceci n'est pas une partition.\n");
}
QString Fifo(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("in.bsl"));
    mkfifo(QFile::encodeName(path).constData(), 0600);
    return path;
}
QString DevZero(const QTemporaryDir&) {
    return QStringLiteral("/dev/zero");
}
QString DevUrandom(const QTemporaryDir&) {
    return QStringLiteral("/dev/urandom");
}
QString Folder(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("in.bsl"));
    QDir().mkpath(path);
    return path;
}
QString Truncated(const QTemporaryDir& dir) {
    const QByteArray whole = GoodScore();
    return Put(dir, whole.left(whole.size() / 2));
}
QString UnbalancedOpen(const QTemporaryDir& dir) {
    return Put(dir, "{{{{" + GoodScore());
}
QString UnbalancedClose(const QTemporaryDir& dir) {
    return Put(dir, GoodScore() + "}}}}}}{\\x");
}
QString DeeplyNested(const QTemporaryDir& dir) {
    return Put(dir, "{\\rtf1 " + QByteArray(100000, '{') + GoodScore() + QByteArray(100000, '}') + "}");
}
QString HugeUnicode(const QTemporaryDir& dir) {
    QByteArray bytes = GoodScore();
    bytes.insert(bytes.indexOf("\\'a4"), "\\u99999999999999999999 \\u-99999999999 \\uc999999999 ");
    return Put(dir, bytes);
}
QString BinaryPastTheEnd(const QTemporaryDir& dir) {
    QByteArray bytes = GoodScore();
    bytes.insert(bytes.indexOf("\\'a7"), "{\\bin999999999 abc");
    return Put(dir, bytes);
}
QString SixThousandRecords(const QTemporaryDir& dir) {
    return Put(dir, WriteRichText(ScoreText(QStringList(5998, kQuarter), 6000)));
}
QString HostileFields(const QTemporaryDir& dir) {
    return Put(dir, WriteRichText(ScoreText(HostileNotes())));
}
QString Good(const QTemporaryDir& dir) {
    return Put(dir, GoodScore());
}
// Eighty dotted whole notes at tempo 4: ninety seconds each.
QString TwoHoursOfSound(const QTemporaryDir& dir) {
    QStringList events(80, QStringLiteral("0¤9¤4¤1¤0¤Vrai¤Faux¤Faux¤¤0¤0¤¤Faux¤"));
    QString text = ScoreText(events);
    text.replace(0, kDefaultPropertiesRecord.size(), QStringLiteral("Lent¤Moi¤¤¤¤4¤150¤"));
    return Put(dir, WriteRichText(text));
}
QString Tallest(const QTemporaryDir& dir) {
    return Put(dir, TallestScoreDocument());
}

class HostileInputTest : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileInputTest, EndsInTimeAndKeepsOrWritesWholeFiles) {
    const HostileCase& c = GetParam();
    QTemporaryDir dir;
    const QString input = c.input(dir);
    const bool outputIsInput = QByteArray(c.output).isEmpty();
    const QString output = outputIsInput ? input : dir.filePath(QString::fromLatin1(c.output));
    QByteArray previous = kPrevious;
    if (outputIsInput) {
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        previous = file.readAll();
    } else {
        QFile file(output);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kPrevious);
    }

    QElapsedTimer clock;
    clock.start();
    const ConverterRun run = RunConverterProgram(QStringList{input, output} + c.options,
                                                 ChildLimits{false, kAddressSpace}, kTimeoutMs);
    ASSERT_TRUE(run.finished) << "still running after " << kTimeoutMs << " ms";
    ASSERT_TRUE(run.exitCode == 0 || run.exitCode == 1) << "exit " << run.exitCode << "\n"
                                                        << run.errors.toStdString();
    EXPECT_EQ(run.exitCode, c.outcome == Outcome::Fails ? 1 : 0) << run.errors.toStdString();

    QFile written(output);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    if (run.exitCode == 1) {
        EXPECT_EQ(bytes, previous) << "the previous output changed";
        EXPECT_EQ(ConverterLines(run).size(), 1) << run.errors.toStdString();
        if (c.message != nullptr) {
            EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message))) << run.errors.toStdString();
        }
    } else if (output.endsWith(QStringLiteral(".mid"))) {
        EXPECT_TRUE(IsWholeMidiFile(bytes));
    } else {
        EXPECT_TRUE(IsWholePng(bytes));
    }
    // Nothing else is left in the folder: no temporary file, no second output.
    QStringList expected = {QFileInfo(output).fileName()};
    if (QFileInfo(input).absolutePath() == dir.path() && !outputIsInput) {
        expected << QFileInfo(input).fileName();
    }
    expected.sort();
    EXPECT_EQ(
        QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
        expected);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, HostileInputTest,
    testing::Values(
        HostileCase{"Empty", Empty, Outcome::Fails}, HostileCase{"RandomBytes", Random, Outcome::Fails},
        HostileCase{"HeaderAlone", HeaderAlone, Outcome::Fails},
        HostileCase{"NotRtf", NotRtf, Outcome::Fails}, HostileCase{"Fifo", Fifo, Outcome::Fails},
        HostileCase{"DevZero", DevZero, Outcome::Fails},
        HostileCase{"DevUrandom", DevUrandom, Outcome::Fails}, HostileCase{"Folder", Folder, Outcome::Fails},
        HostileCase{"TruncatedRtf", Truncated, Outcome::Fails},
        HostileCase{"UnbalancedOpeningBraces", UnbalancedOpen, Outcome::Fails},
        HostileCase{"UnbalancedClosingBraces", UnbalancedClose, Outcome::Succeeds},
        HostileCase{"HundredThousandNestedGroups", DeeplyNested, Outcome::Fails},
        HostileCase{"HugeUnicodeEscapes", HugeUnicode, Outcome::Succeeds},
        HostileCase{"BinaryPastTheEnd", BinaryPastTheEnd, Outcome::Fails},
        HostileCase{"SixThousandRecords", SixThousandRecords, Outcome::Succeeds},
        HostileCase{"HostileFieldsToPicture", HostileFields, Outcome::Succeeds},
        HostileCase{"HostileFieldsToMidi", HostileFields, Outcome::Fails, "out.mid"},
        HostileCase{"OutputIsTheInput", Good, Outcome::Fails, ""},
        HostileCase{"UnknownOutputExtension", Good, Outcome::Fails, "out.gif"},
        HostileCase{"GoodScoreToPicture", Good, Outcome::Succeeds},
        HostileCase{"GoodScoreToMidi", Good, Outcome::Succeeds, "out.mid"},
        HostileCase{"SoundPast90Minutes", TwoHoursOfSound, Outcome::Fails, "out.wav", {}, "--max-minutes"},
        HostileCase{"SoundPastTheMinutesAsked",
                    TwoHoursOfSound,
                    Outcome::Fails,
                    "out.wav",
                    {"--max-minutes", "100"},
                    "would last 120 minutes, longer than the 100 allowed"},
        HostileCase{
            "PngPast2Gigapixels", Tallest, Outcome::Fails, "out.png", {"--dpi", "1200"}, "a lower --dpi"},
        HostileCase{"BitmapPast100Megapixels",
                    Good,
                    Outcome::Fails,
                    "out.bmp",
                    {"--lines", "9", "--width", "20000", "--dpi", "1200"},
                    "fewer --lines, a narrower --width or a lower --dpi"},
        HostileCase{"WidthNarrowerThanABarToPicture",
                    Good,
                    Outcome::Fails,
                    "out.png",
                    {"--width", "1500"},
                    "it needs --width"},
        HostileCase{"WidthNarrowerThanABarToWebPage",
                    Good,
                    Outcome::Fails,
                    "out.html",
                    {"--width", "1500"},
                    "it needs --width"}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

} // namespace
