// The web page of a score: the tablature blocks of each layout line, the heading, the escaping of the
// score's texts and the single-byte encoding.
#include "output/html_page.h"
#include "output_fixture.h"

#include <gtest/gtest.h>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// One record of a case: the event, its layout line and whether a bar line stands before it.
struct PlacedEvent {
    EventSpec event;
    int line = 1;
    bool barBefore = false;
};

struct BlockCase {
    const char* name;
    std::vector<PlacedEvent> events;
    // The three texts of each block, in order.
    std::vector<std::array<const char*, 3>> blocks;
};

void Place(OutputFixture& f, const std::vector<PlacedEvent>& events) {
    for (int i = 0; i < int(events.size()); ++i) {
        const int record = 2 + i;
        f.score.Partition[record] = EventRecord(events[i].event);
        f.layout.EventPlace[record] = EventSlot{1000 + 100 * i, int16_t(events[i].line)};
        f.layout.BarPlace[record].X = events[i].barBefore ? 900 + 100 * i : 0;
    }
    f.layout.LastEvent = int16_t(1 + events.size());
}

QString Blocks(const std::vector<std::array<const char*, 3>>& blocks) {
    QString text;
    for (const auto& block : blocks) {
        text += kCrLf;
        for (const char* line : block) {
            text += QString::fromUtf8(line) + kCrLf;
        }
        text += kCrLf + kCrLf;
    }
    return text;
}

QString Heading(const QString& title, const QString& author, const QString& comments) {
    return QStringLiteral("<HTML><HEAD><META charset=\"windows-1252\"><TITLE>") + author +
           QStringLiteral(" - ") + title + QStringLiteral("</TITLE></HEAD><BODY><H1>") + title +
           QStringLiteral("</H1>") + kCrLf + QStringLiteral("<H3>") + author + QStringLiteral("</H3><PRE>") +
           kCrLf + kCrLf + comments + kCrLf;
}

EventSpec Note(int kind, const char* holes, int breath) {
    EventSpec e;
    e.kind = kind;
    e.holes = QString::fromUtf8(holes);
    e.breath = breath;
    return e;
}
EventSpec Dotted(EventSpec e) {
    e.dotted = true;
    return e;
}
EventSpec Rest(EventSpec e) {
    e.rest = true;
    return e;
}
EventSpec Slurred(EventSpec e) {
    e.slur = true;
    return e;
}

class HtmlBlocks : public ::testing::TestWithParam<BlockCase> {};

TEST_P(HtmlBlocks, GiveTheTablatureTextsOfEachLine) {
    OutputFixture f;
    f.score.Partition[0] = PropertiesRecord(QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("C"));
    Place(f, GetParam().events);
    const QString page = HtmlPageText(f.score, f.layout, f.errors, f.settings);
    EXPECT_EQ(page, Heading(QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("C")) +
                        Blocks(GetParam().blocks) + QStringLiteral("</PRE></BODY></HTML>"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlBlocks,
    ::testing::Values(
        BlockCase{"ScoreWithoutEvents", {}, {{"| |", "|-|", "| |"}}},
        BlockCase{"RestOfABlanche", {{Rest(Note(1, "4", 1))}}, {{"|     |", "|-----|", "|     |"}}},
        BlockCase{"SlurredNoteAddsOnlyItsWidth", {{Slurred(Note(2, "4", 1))}}, {{"|   |", "|---|", "|   |"}}},
        BlockCase{"DottedCrocheAddsTwo", {{Dotted(Note(3, "4", 1))}}, {{"| 4  |", "|----|", "|    |"}}},
        BlockCase{"BlownTwoHoles", {{Note(2, "3-4", 1)}}, {{"| 3-4  |", "|------|", "|      |"}}},
        BlockCase{"DrawnHoleBelow", {{Note(4, "6", 2)}}, {{"|   |", "|---|", "| 6 |"}}},
        BlockCase{"NoBreathNoHoles", {{Note(2, "6", 0)}}, {{"|   |", "|---|", "|   |"}}},
        BlockCase{"QuarterBlowQuarterDrawHalfBlow",
                  {{Note(2, "4", 1)}, {Note(2, "4", 2)}, {Note(1, "5", 1)}},
                  {{"| 4     5    |", "|------------|", "|    4       |"}}},
        BlockCase{"HolesLongerThanFiveStopTheirDashesAtFive",
                  {{Note(2, "1234567", 2)}},
                  {{"|        |", "|--------|", "| 1234567  |"}}},
        BlockCase{"DottedRondeTakesTwelve",
                  {{Rest(Dotted(Note(0, "4", 1)))}},
                  {{"|             |", "|-------------|", "|             |"}}},
        BlockCase{"UnknownKindTakesNothing", {{Note(9, "4", 1)}}, {{"| 4|", "|--|", "|  |"}}},
        BlockCase{"BarLineBeforeARecord",
                  {{Note(2, "4", 1)}, {Note(2, "4", 1), 1, true}},
                  {{"| 4  | 4  |", "|----|----|", "|    |    |"}}},
        BlockCase{"NewLineStartsAfterItsBarLine",
                  {{Note(2, "4", 1)}, {Note(2, "5", 2), 2, true}},
                  {{"| 4  |", "|----|", "|    |"}, {"|    |", "|----|", "| 5  |"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HtmlPage, EscapesTheScoreTextsSoTheyCannotAddMarkup) {
    OutputFixture f;
    f.score.Partition[0] = PropertiesRecord(QStringLiteral("<script>alert(\"x\")</script>"),
                                            QStringLiteral("Tom & Jerry"), QStringLiteral("<b>gras</b>"));
    Place(f, {{Note(2, "<4", 1)}});
    const QString page = HtmlPageText(f.score, f.layout, f.errors, f.settings);
    EXPECT_FALSE(page.contains(QStringLiteral("<script")));
    EXPECT_FALSE(page.contains(QStringLiteral("<b>")));
    EXPECT_TRUE(
        page.startsWith(QStringLiteral("<HTML><HEAD><META charset=\"windows-1252\"><TITLE>Tom &amp; Jerry - "
                                       "&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;</TITLE>")));
    EXPECT_TRUE(page.contains(QStringLiteral("<H1>&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;</H1>")));
    EXPECT_TRUE(page.contains(kCrLf + QStringLiteral("&lt;b&gt;gras&lt;/b&gt;") + kCrLf));
    // The dashes and spaces count the two characters typed, not the entity.
    EXPECT_TRUE(page.contains(QStringLiteral("| &lt;4  |") + kCrLf + QStringLiteral("|-----|") + kCrLf +
                              QStringLiteral("|     |")));
}

TEST(HtmlPage, PropertyThatCannotBeReadGivesMinusOne) {
    OutputFixture f;
    // A record 0 that ends before its first field.
    f.score.Partition[0] = QStringLiteral("sans séparateur");
    f.layout.LastEvent = 1;
    const QString page = HtmlPageText(f.score, f.layout, f.errors, f.settings);
    EXPECT_TRUE(
        page.startsWith(QStringLiteral("<HTML><HEAD><META charset=\"windows-1252\"><TITLE>-1 - -1</TITLE>")))
        << page.toStdString();
}

TEST(HtmlPageBytes, WritesWindows1252AndReferencesForOtherCharacters) {
    const QString page = QStringLiteral("é€\r\nĀ") + QString::fromUcs4(U"\U0001F600");
    EXPECT_EQ(HtmlPageBytes(page), QByteArray("\xE9\x80\r\n&#256;&#128512;"));
}

TEST(HtmlEscaped, EscapesTheFourMarkupCharacters) {
    EXPECT_EQ(HtmlEscaped(QStringLiteral("a&b<c>d\"e'f")), QStringLiteral("a&amp;b&lt;c&gt;d&quot;e'f"));
}

TEST(HtmlDurationWidth, FollowsTheKindAndTheDot) {
    const int plain[] = {8, 4, 2, 1, 1, 1, 0};
    const int dotted[] = {12, 6, 3, 2, 2, 2, 0};
    for (int kind = 0; kind <= 6; ++kind) {
        EXPECT_EQ(HtmlDurationWidth(kind, false), plain[kind]) << kind;
        EXPECT_EQ(HtmlDurationWidth(kind, true), dotted[kind]) << kind;
    }
}

} // namespace
