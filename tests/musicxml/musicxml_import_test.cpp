// The MusicXML import: scores written here and by MuseScore 3 read into the same records, the round trip
// through our own export, tabs from lyrics and from the model, what the score cannot hold, hostile files.
#include "core/event_record.h"
#include "core/note_buffer.h"
#include "midi/midi_state.h"
#include "midi_import/import_scope.h"
#include "midi_import/musicxml/musicxml_document.h"
#include "midi_import/musicxml/musicxml_import.h"
#include "midi_import/store_import.h"
#include "musicxml_fixture.h"
#include "support/case_name.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <zip.h>

namespace musicxml_test {
namespace {

// BRIS_SOURCE_DIR has to be a macro that expands to a string literal, because it is joined to the
// path by literal concatenation. The closing slash matters: FixtureBytes appends the bare file
// name.
const QString kFixtures = QStringLiteral(BRIS_SOURCE_DIR "/tests/musicxml/import/");

// A missing file is an EXPECT failure, not an ASSERT, since a fatal ASSERT needs a function that
// returns void. The caller then goes on with whatever readAll gives.
QByteArray FixtureBytes(const QString& name) {
    QFile file(kFixtures + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// One line a record: kind, position and sign, then the marks it carries.
QString Listing(const QString& record) {
    // The line is built in a fixed order: kind, dot, triplet, position, accidental, tie, tab, bar
    // line, chord, text. The expected lists below spell the same order, so moving a step here
    // changes all of them. For example "3 p9 tied" is an eighth at position 9 tied to the note
    // before it, and "2 3 p12" is a quarter of a triplet at position 12.
    const EventFields f = ReadEventRecord(record);
    QString line = QStringLiteral("%1").arg(f.Kind);
    if (f.Dotted)
        line += QLatin1Char('.');
    if (f.Triplet)
        line += QStringLiteral(" 3");
    // A rest returns early with nothing but its bar line. Its position, holes, breath, chord and
    // text never reach the listing, so no test that compares listings depends on them.
    if (f.Rest)
        return line + QStringLiteral(" rest") +
               (f.BarLine ? QStringLiteral(" |%1").arg(f.BarLine) : QString());
    line += QStringLiteral(" p%1").arg(f.Position);
    if (f.Accidental)
        line += QStringLiteral(" s%1").arg(f.Accidental);
    if (f.Slur)
        line += QStringLiteral(" tied");
    // Breath 2 puts a minus before the holes and effect 1 an apostrophe after them: holes "3" with
    // both give "-3'", and holes "3-4" drawn give "-3-4". Other effect codes leave no mark. A note
    // without holes prints no tab at all, not even its breath.
    if (!f.Holes.isEmpty())
        line += QStringLiteral(" %1%2%3").arg(f.Breath == 2 ? QStringLiteral("-") : QString(), f.Holes,
                                              f.Effect == 1 ? QStringLiteral("'") : QString());
    if (f.BarLine)
        line += QStringLiteral(" |%1").arg(f.BarLine);
    // The chord field holds the name, then further figures separated by percent signs. Only the
    // name is listed, so "Bb7%3A%32" shows as [Bb7] and the figures are not compared.
    if (!f.Chord.isEmpty())
        line += QStringLiteral(" [%1]").arg(f.Chord.section(QLatin1Char('%'), 0, 0));
    if (!f.Text.isEmpty())
        line += QStringLiteral(" \"%1\"").arg(f.Text);
    return line;
}

// Adds the reading side to the export fixture. Both sides share the one `score`, so a test can lay
// out events, write them to bytes and import those bytes over the same records.
class MusicXmlImportTest : public MusicXmlTest {
protected:
    // Imports entry `entry` of `bytes` into the score; the summary is kept.
    void Import(const QByteArray& bytes, int entry = 0, ModelState* withModel = nullptr) {
        // The ASSERTs leave this helper only, not the test that called it. After a failure here
        // the caller still runs on with the records as they were before the import.
        const MusicXmlFile file = ReadMusicXmlBytes(bytes);
        ASSERT_TRUE(file.ok) << file.error.toStdString();
        ASSERT_LT(entry, static_cast<int>(file.entries.size()));
        MidiImportScope scope{score, buffer, midi};
        // `entry` counts from 0, though the listing shown to the user counts from 1. Without a
        // model, notes that carry no tab in the file stay without holes; with one, the import
        // looks their holes up.
        summary = StoreMusicXmlEntry(scope, file, file.entries[static_cast<size_t>(entry)],
                                     QStringLiteral("fichier"), withModel);
    }

    QStringList Events() const {
        QStringList lines;
        // Records 0 and 1 hold the properties and the signature, so events start at 2. The first
        // empty record ends the list, which means events have to be stored without gaps to be seen
        // here.
        for (int r = 2; r <= kLastRecord && !score.Partition[r].isEmpty(); ++r)
            lines << Listing(score.Partition[r]);
        return lines;
    }

    // Fields count from 0. In record 0, field 0 is the title, 1 the author and 5 the tempo; in
    // record 1, fields 1 and 2 are the beats and the unit, and 3 the seven key digits.
    QString Field(int record, int field) const { return RecordFields(score.Partition[record]).Text(field); }

    NoteBufferRecord buffer;
    MidiState midi;
    QString summary;
};

// Each 6/8 bar adds up to six eighths, as three eighths and a dotted quarter. Positions count
// downwards as the pitch rises: B flat 4 is p10, D5 is p8 and F5 is p6. The tie sits on the later
// of its two notes, here the first of bar 3.
const QStringList kJig = {
    "3 p10 4 [Bb]", "3 p9 -4",    "3 p8 5", "2. p7 -5",   // bar 1
    "3 p6 [F7]",    "3 p7",       "3 p8",   "2. p9",      // bar 2, the C tied over the bar
    "3 p9 tied",    "3 p10 [Gm]", "3 p11",  "2. p12 -3'", // bar 3, a bent 3 draw from the lyric
    "2. rest",      "2. p10 |3",                          // bar 4 and the final bar
};

// The accidental numbers show here: s1 is a sharp and s3 a natural. Kind 5 is the grace note and
// takes no time in its bar. In |13 the last digit is the bar-line shape and the 1 before it is the
// repeat count.
const QStringList kAir = {
    "2 3 p12",
    "2 3 p11",
    "2 3 p10",
    "1 p8", // a triplet of quarters, a half
    "5 p11",
    "2 p12",
    "3 3 p10",
    "3 3 p9",
    "3 3 p8", // a grace note, a triplet of eighths
    "2 p6",
    "2 p6 s3 |13", // F sharp of the key, F natural, repeat
    "1 p8",
    "2 rest",
    "2 p9 s1", // the chord's top note, C sharp
    "0 p12 |3 [G] \"rit.\"",
};

// `events` points at a list shared by three cases: the file written by hand, the one written by
// MuseScore and its compressed form. All three have to import to the same records, so a change to
// one list is a change for three files.
struct FixtureCase {
    const char* name;
    const char* file;
    const QStringList* events;
    const char* title;
    const char* author;
    int tempo;
    const char* signature; // record 1's beats, unit, key, strong beats and bar before the first event
    int chordNotesLeftOut;
};

const FixtureCase kFixtureCases[] = {
    {"JigWrittenHere", "jig_in_b_flat.musicxml", &kJig, "Gigue en si bémol", "Trad.", 100, "6 8 2200000 3 0",
     0},
    {"JigWrittenByMuseScore", "ms_jig_in_b_flat.musicxml", &kJig, "Gigue en si bémol", "Trad.", 100,
     "6 8 2200000 3 0", 0},
    {"JigCompressedByMuseScore", "ms_jig_in_b_flat.mxl", &kJig, "Gigue en si bémol", "Trad.", 100,
     "6 8 2200000 3 0", 0},
    {"AirWrittenHere", "air_in_g.musicxml", &kAir, "Air en sol", "Brisalto", 72, "4 4 1000000 2 4", 2},
    {"AirWrittenByMuseScore", "ms_air_in_g.musicxml", &kAir, "Air en sol", "Brisalto", 72, "4 4 1000000 2 4",
     2},
    {"AirCompressedByMuseScore", "ms_air_in_g.mxl", &kAir, "Air en sol", "Brisalto", 72, "4 4 1000000 2 4",
     2},
};

// The base fixture is already a gtest Test, so the parameter comes in through WithParamInterface.
// TestWithParam would bring in a second Test base.
class MusicXmlFixtureTest : public MusicXmlImportTest, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(MusicXmlFixtureTest, ReadsTheNotesSignaturesAndPropertiesTheFileHolds) {
    const FixtureCase& c = GetParam();
    Import(FixtureBytes(QString::fromUtf8(c.file)));
    EXPECT_EQ(Events(), *c.events);
    EXPECT_EQ(Field(0, 0), QString::fromUtf8(c.title));
    EXPECT_EQ(Field(0, 1), QString::fromUtf8(c.author));
    EXPECT_EQ(Field(0, 5), QString::number(c.tempo));
    // Fields 9 and 10 of record 1 are the strong beats and the bar line before the first event. "4
    // 4 1000000 2 4" therefore reads as 4/4, one sharp, 2 strong beats and an opening repeat, code
    // 4.
    const QString signature =
        QStringList{Field(1, 1), Field(1, 2), Field(1, 3), Field(1, 9), Field(1, 10)}.join(QLatin1Char(' '));
    EXPECT_EQ(signature, QString::fromUtf8(c.signature));
    // A file the score holds in full must leave the summary empty, so a new message from the
    // import also fails the jig cases. The air loses two notes of a chord, of which only the top
    // one is kept, and the summary has to count them.
    if (c.chordNotesLeftOut > 0)
        EXPECT_TRUE(summary.contains(QStringLiteral("%1 notes jouées").arg(c.chordNotesLeftOut)))
            << summary.toStdString();
    else
        EXPECT_TRUE(summary.isEmpty()) << summary.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MusicXmlFixtureTest, ::testing::ValuesIn(kFixtureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Our export read back: the records come back as they were (a rest's staff place is not written).
QStringList WithoutRestPlaces(const std::vector<Ev>& events) {
    QStringList lines;
    // `e` is a copy, so the caller's events stay as they were. Each goes through RecordOf and
    // Listing, the same printing the imported records get, which lets the two lists be compared
    // line by line.
    for (Ev e : events) {
        if (e.rest) {
            e.position = 1;
            e.holes.clear();
            e.breath = 0;
        }
        lines << Listing(RecordOf(e));
    }
    return lines;
}

TEST_F(MusicXmlImportTest, OurExportOfEveryKindOfNoteComesBackAsItWas) {
    Properties(QStringLiteral("Notes"), QStringLiteral("Moi"), QStringLiteral("Richter en C"), 100);
    AddAll(NotesScore());
    // The bytes are taken before the import, which writes over the very score they were made from.
    // AddAll has to come first, because it lays the score out and the writer works from that
    // layout.
    const QByteArray exported = Write().bytes;
    Import(exported);
    EXPECT_EQ(Events(), WithoutRestPlaces(NotesScore()));
    EXPECT_EQ(Field(0, 0), QStringLiteral("Notes"));
    EXPECT_EQ(Field(0, 1), QStringLiteral("Moi"));
    EXPECT_EQ(Field(0, 5), QStringLiteral("100"));
}

TEST_F(MusicXmlImportTest, OurExportOfKeysChordsWordsAndRepeatsComesBackAsItWas) {
    Properties(QStringLiteral("Marks"), QStringLiteral("Moi"), QString(), 90);
    Signature(3, 4, 0, 2);
    // Kept as a variable because the expected list differs from the exported one: the unknown
    // chord is cleared from it below.
    std::vector<Ev> events = MarksScore();
    AddAll(events);
    Import(Write().bytes);
    // "Cx9" is no chord the chord dialog builds: it is said, not kept.
    for (Ev& e : events)
        if (e.chord.startsWith(QStringLiteral("Cx9")))
            e.chord.clear();
    // Bar codes 4, 23, 15, 2 and 3 have to come back unchanged, repeat counts included. The note
    // under "Cx9" stays; only its chord goes.
    EXPECT_EQ(Events(), WithoutRestPlaces(events));
    EXPECT_EQ(Field(1, 3), QStringLiteral("2200000"));
    EXPECT_TRUE(summary.contains(QStringLiteral("accords que le dialogue des accords ne construit pas")))
        << summary.toStdString();
}

// The tune is in B flat and the model is a C Richter, so some of its notes have no hole. The
// import must leave such a note bare and must not replace a tab the file gives.
TEST_F(MusicXmlImportTest, NotesWithoutTabGetTheirHolesFromTheModel) {
    Import(FixtureBytes(QStringLiteral("jig_in_b_flat.musicxml")), 0, &model);
    const QStringList events = Events();
    // The lyric's tab stays; the plain F5 and D5 of bar 2 are 5 draw and 4 draw on the C Richter.
    EXPECT_EQ(events[0], QStringLiteral("3 p10 4 [Bb]"));
    // Index 4 is the first note of bar 2, as bar 1 holds four events. Without the model the same
    // note lists as "3 p6 [F7]".
    EXPECT_EQ(events[4], QStringLiteral("3 p6 -5 [F7]"));
    EXPECT_EQ(events[6], QStringLiteral("3 p8 -4"));
    // E flat 5 is no note of the C Richter: no hole.
    EXPECT_EQ(events[5], QStringLiteral("3 p7"));
}

// A score of one part: `body` is the measures.
QByteArray Score(const QString& body,
                 const QString& attributes = QStringLiteral("<divisions>1</divisions>")) {
    // One division to the quarter makes a duration of 1 a quarter and of 3 a dotted half. The text
    // is encoded as UTF-8, which is what XML assumes when the declaration names no encoding;
    // "Flûte" depends on it.
    return (QStringLiteral("<?xml version=\"1.0\"?><score-partwise version=\"3.1\"><part-list><score-part "
                           "id=\"P1\"><part-name>Flûte</part-name></score-part></part-list><part id=\"P1\">"
                           "<measure number=\"1\"><attributes>") +
            attributes + QStringLiteral("</attributes>") + body +
            QStringLiteral("</measure></part></score-partwise>"))
        .toUtf8();
}

QString Note(const char* step, int octave, const char* type = "quarter", const QString& extra = {}) {
    // `extra` lands between the duration and the type. It is filled in together with the type by
    // one two-argument arg call, so a percent sign inside it would not be taken for a placeholder.
    return QStringLiteral("<note><pitch><step>%1</step><octave>%2</octave></pitch><duration>1</duration>%4"
                          "<type>%3</type></note>")
        .arg(QLatin1String(step))
        .arg(octave)
        .arg(QLatin1String(type), extra);
}

// `said` is the part of the summary to look for, bar numbers included. It is UTF-8 text and has to
// be read with fromUtf8 for its accents to match.
struct NotHeldCase {
    const char* name;
    QString body;
    const char* said;
};

const NotHeldCase kNotHeldCases[] = {
    {"SecondVoice", Note("C", 5) + Note("E", 5, "quarter", "<voice>2</voice>"),
     "une deuxième voix (mesures 1)"},
    {"QuintupletIsNoTriplet",
     Note("C", 5, "16th",
          "<time-modification><actual-notes>5</actual-notes><normal-notes>4</normal-notes></"
          "time-modification>"),
     "des n-olets autres que les triolets (mesures 1)"},
    {"ClefChange",
     Note("C", 5) + QStringLiteral("<attributes><clef><sign>F</sign><line>4</line></clef></attributes>") +
         Note("C", 4),
     "un changement de clé (mesures 1)"},
    {"DoubleDot", Note("C", 5, "quarter", "<dot/><dot/>"), "des doubles points (mesures 1)"},
    {"ThirtySecond", Note("C", 5, "32nd"), "des valeurs plus brèves que la double croche (mesures 1)"},
    {"VoltaBracket",
     Note("C", 5) +
         QStringLiteral("<barline location=\"right\"><ending number=\"1\" type=\"stop\"/></barline>"),
     "des fins alternatives (mesures 1)"},
};

class MusicXmlNotHeldTest : public MusicXmlImportTest, public ::testing::WithParamInterface<NotHeldCase> {};

TEST_P(MusicXmlNotHeldTest, WhatTheScoreCannotHoldIsSaidWithItsBars) {
    Import(Score(GetParam().body));
    EXPECT_TRUE(summary.contains(QString::fromUtf8(GetParam().said))) << summary.toStdString();
    // Something the score cannot hold costs a message, not the import: the events that can be kept
    // are still there.
    EXPECT_FALSE(Events().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, MusicXmlNotHeldTest, ::testing::ValuesIn(kNotHeldCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MusicXmlImportTest, NumbersNoScoreHoldsAreHeldInBounds) {
    // Found by the fuzz target: a duration and a tempo of 1e39 overflowed the conversion to int.
    Import(Score(
        QStringLiteral("<direction><sound tempo=\"-2.7e39\"/></direction>") + Note("C", 5) +
        QStringLiteral("<forward><duration>1e39</duration><voice>1</voice></forward>") +
        QStringLiteral("<note><pitch><step>D</step><octave>1e300</octave></pitch><duration>nan</duration>"
                       "<type>quarter</type></note>")));
    // Only the first event is checked, so what the huge forward and the odd octave turn into is
    // left open. The tempo ends as 120, the figure SetUp also puts in record 0.
    EXPECT_EQ(Events().first(), QStringLiteral("2 p9"));
    EXPECT_EQ(Field(0, 5), QStringLiteral("120"));
}

TEST_F(MusicXmlImportTest, AForwardInTheVoiceIsARestOfItsLength) {
    Import(Score(Note("C", 5) + QStringLiteral("<forward><duration>3</duration><voice>1</voice></forward>")));
    // With one division to the quarter, 3 divisions are a dotted half: kind 1 with a dot.
    EXPECT_EQ(Events(), (QStringList{"2 p9", "1. rest"}));
}

TEST_F(MusicXmlImportTest, AMelodyBelowTheStaffIsMovedUpByOctavesAsAWhole) {
    // C3 and G3 lie under position 18: the whole tune goes up one octave, the written pitches stay in key.
    Import(Score(Note("C", 3) + Note("G", 3) + Note("C", 4)));
    // An octave is seven positions. C3, G3 and C4 would stand at 23, 19 and 16; less seven they
    // give 16, 12 and 9, which keeps the intervals between them.
    EXPECT_EQ(Events(), (QStringList{"2 p16", "2 p12", "2 p9"}));
    EXPECT_TRUE(summary.contains(QStringLiteral("1 octave(s) vers le haut"))) << summary.toStdString();
}

TEST_F(MusicXmlImportTest, APartOfTwoStavesListsEachAndImportsTheOneChosen) {
    const QByteArray bytes =
        Score(Note("E", 5, "quarter", "<staff>1</staff>") + Note("C", 4, "quarter", "<staff>2</staff>"),
              QStringLiteral("<divisions>1</divisions><staves>2</staves>"));
    const MusicXmlFile file = ReadMusicXmlBytes(bytes);
    ASSERT_TRUE(file.ok);
    EXPECT_EQ(MusicXmlListing(file.entries),
              (QStringList{"1. Flûte, portée 1 (1 notes)", "2. Flûte, portée 2 (1 notes)"}));
    // Entry 1 is the second staff. Its C4 stands seven positions below C5's 9, at 16, which is
    // still within the staff's reach, so it is not moved.
    Import(bytes, 1);
    EXPECT_EQ(Events(), (QStringList{"2 p16"}));
}

TEST_F(MusicXmlImportTest, TheNotesThatDoNotFitAreCounted) {
    QString measures;
    // 1300 bars of four quarters make 5200 notes, more than kImportCapacity. If the capacity is
    // ever raised to that figure or beyond, this count has to grow with it, and so does the 5200
    // in the check below.
    for (int m = 1; m <= 1300; ++m)
        measures += QStringLiteral("<measure number=\"%1\">").arg(m) + Note("C", 5) + Note("D", 5) +
                    Note("E", 5) + Note("F", 5) + QStringLiteral("</measure>");
    const QByteArray bytes =
        QStringLiteral(
            "<score-partwise><part-list><score-part id=\"P1\"/></part-list><part id=\"P1\">%1</part>"
            "</score-partwise>")
            .arg(measures)
            .toUtf8();
    Import(bytes);
    EXPECT_EQ(Events().size(), kImportCapacity);
    EXPECT_TRUE(summary.contains(QStringLiteral("%1 notes n'ont pas tenu").arg(5200 - kImportCapacity)))
        << summary.toStdString();
}

// Hostile documents end at once with a message, and keep nothing of the score they would replace.
struct HostileCase {
    const char* name;
    QByteArray bytes;
    const char* said;
};

QByteArray EntityBomb() {
    // Each entity holds the previous one twice, so a30 stands for 2^30 copies of "ha", about 2 GiB
    // of text from a few hundred bytes of declarations. The expected message is about declaring
    // entities, the same as for the external one.
    QByteArray dtd = "<!DOCTYPE score-partwise [<!ENTITY a0 \"ha\">";
    for (int i = 1; i <= 30; ++i)
        dtd += QStringLiteral("<!ENTITY a%1 \"&a%2;&a%2;\">").arg(i).arg(i - 1).toUtf8();
    return "<?xml version=\"1.0\"?>" + dtd +
           "]><score-partwise><work><work-title>&a30;</work-title></work>"
           "</score-partwise>";
}

// An .mxl whose score inflates to more than any score: 40 MB of blanks.
QByteArray ZipBomb() {
    const QByteArray blanks(40 * 1024 * 1024, ' ');
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close gives up the archive's reference to `out`. The extra one taken here keeps the
    // buffer alive so that the finished archive can be read back from it; zip_source_free drops it
    // at the end.
    zip_source_keep(out);
    zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    // The 0 tells libzip not to free the data, and the bytes are used in place. `blanks` therefore
    // has to outlive zip_close, which is where the member is compressed and written.
    zip_source_t* member =
        zip_source_buffer_create(blanks.constData(), static_cast<zip_uint64_t>(blanks.size()), 0, &error);
    zip_file_add(archive, "score.musicxml", member, 0);
    zip_close(archive);
    zip_source_open(out);
    // The size is found by seeking to the end and asking for the position, so the source has to be
    // wound back before the read.
    zip_source_seek(out, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(out);
    zip_source_seek(out, 0, SEEK_SET);
    QByteArray bytes(static_cast<qsizetype>(size), '\0');
    zip_source_read(out, bytes.data(), static_cast<zip_uint64_t>(size));
    zip_source_close(out);
    zip_source_free(out);
    return bytes;
}

// The bombs are built when the static objects are, so they cost their time on each run of the
// program, whichever tests are selected. The binary case passes its length, 10, because its first
// byte is a NUL and a plain C string would end there.
const HostileCase kHostileCases[] = {
    {"EntityBomb", EntityBomb(), "déclare des entités"},
    {"ExternalEntity",
     "<?xml version=\"1.0\"?><!DOCTYPE score-partwise [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
     "<score-partwise><work><work-title>&x;</work-title></work></score-partwise>",
     "déclare des entités"},
    {"ZipBomb", ZipBomb(), "dépasse la taille d'une partition"},
    {"Timewise", "<?xml version=\"1.0\"?><score-timewise/>", "timewise"},
    {"NotMusicXml", "<html><body/></html>", "n'est pas une partition MusicXML"},
    {"NotXmlAtAll", QByteArray("\x00\x01\x02 binary", 10), "n'est pas une partition MusicXML"},
};

class MusicXmlHostileTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(MusicXmlHostileTest, EndsAtOnceWithAMessage) {
    const MusicXmlFile file = ReadMusicXmlBytes(GetParam().bytes);
    EXPECT_FALSE(file.ok);
    // The text is checked as well as the failure, so that a file refused for some other reason
    // does not pass for the intended one.
    EXPECT_TRUE(file.error.contains(QString::fromUtf8(GetParam().said))) << file.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, MusicXmlHostileTest, ::testing::ValuesIn(kHostileCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MusicXmlHostileFile, AFileLargerThanAnyScoreIsRefusedWithoutReadingIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.musicxml"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(qint64(200) * 1024 * 1024)); // sparse: no disk taken
    file.close();
    // The message differs from the one for the .mxl: this file is refused for its size on disk,
    // the other for what it inflates to.
    const MusicXmlFile read = ReadMusicXmlFile(path);
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.error.contains(QStringLiteral("est trop grand"))) << read.error.toStdString();
}

TEST(MusicXmlHostileFile, AFifoIsRefusedWithoutOpeningIt) {
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("pipe.musicxml")));
    // Opening a FIFO to read blocks until someone opens it to write, and nobody does here. If the
    // check for an ordinary file were dropped, this test would hang instead of failing.
    ASSERT_EQ(mkfifo(path.constData(), 0600), 0);
    const MusicXmlFile read = ReadMusicXmlFile(QFile::decodeName(path));
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.error.contains(QStringLiteral("pas un fichier ordinaire"))) << read.error.toStdString();
}

TEST(MusicXmlDamagedFile, EveryCutOfADocumentIsReadUpToTheDamageAndSaysSo) {
    const QByteArray whole = FixtureBytes(QStringLiteral("air_in_g.musicxml"));
    const qsizetype end = whole.lastIndexOf("</score-partwise>");
    // The cuts run from the empty document up to the one that lacks just the closing root tag, so
    // no prefix tried is a whole document. Each is parsed afresh, which makes the time grow with
    // the square of the fixture's size; keep it small.
    for (qsizetype cut = 0; cut < end; ++cut) {
        const MusicXmlFile file = ReadMusicXmlBytes(whole.left(cut));
        // Two outcomes are accepted: a refusal with an error text, or a partial read with `damage`
        // set. A cut that reads as a whole score is the failure looked for.
        ASSERT_TRUE(!file.ok || !file.damage.isEmpty()) << "cut at " << cut;
        ASSERT_TRUE(file.ok || !file.error.isEmpty()) << "cut at " << cut;
    }
}

} // namespace
} // namespace musicxml_test
