// The MusicXML documents of small scores against their golden text, the escaping of every text, the .mxl
// archive and the file written whole.
#include "musicxml_fixture.h"
#include "output/musicxml/musicxml_export.h"
#include "output/musicxml/mxl_container.h"
#include "support/build_folders.h"
#include "support/faulty_file_writer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <zip.h>

namespace musicxml_test {
namespace {

// A file that cannot be opened reads as empty, so a missing golden file shows up as a mismatch.
// The file is opened without text mode, which keeps the bytes of an archive unchanged.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The document indented, one element a line, as the golden files are kept: the program writes it without
// indentation, which is a third of its size.
QByteArray Indented(const QByteArray& document) {
    QXmlStreamReader reader(document);
    QByteArray indented;
    QXmlStreamWriter writer(&indented);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    while (!reader.atEnd()) {
        reader.readNext();
        // Whitespace between elements is dropped, or it would be copied in beside the writer's own
        // indentation. A text made of spaces alone goes the same way, so the golden text does not
        // show one.
        if (!reader.isWhitespace()) {
            writer.writeCurrentToken(reader);
        }
    }
    // The reader also reports its end after a syntax error, so the loop stops quietly on a broken
    // or empty document; this check is what makes the test fail then.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return indented;
}

// Compares with tests/musicxml/golden/<name>.musicxml; on a mismatch writes the document beside the build.
void ExpectGolden(const QByteArray& written, const QString& name) {
    const QByteArray document = Indented(written);
    const QString golden =
        QStringLiteral(BRIS_SOURCE_DIR "/tests/musicxml/golden/") + name + QStringLiteral(".musicxml");
    // The comparison is byte for byte against the indented form, so a golden file must keep the
    // indent of 2 and the line ends that Indented produces.
    if (ReadAll(golden) == document) {
        return;
    }
    // The copy is already indented, so it can be compared with the golden file or take its place
    // as it is: "notes" gives notes.actual.musicxml in the parent of the program folder.
    const QString actual =
        BuiltProgramFolder() + QStringLiteral("/../") + name + QStringLiteral(".actual.musicxml");
    QFile out(actual);
    if (out.open(QIODevice::WriteOnly)) {
        out.write(document);
    }
    // The failure is recorded even when the copy could not be opened, and it does not end the
    // test.
    ADD_FAILURE() << golden.toStdString() << " differs; the document written is " << actual.toStdString();
}

// The texts of every element named `name`, in the order of the document.
QStringList TextsOf(const QByteArray& document, const QString& name) {
    QXmlStreamReader reader(document);
    QStringList texts;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name) {
            // Child elements are included because the default behaviour raises an error at the
            // first child. The call reads up to the matching end tag, so an element without text
            // still adds one entry; that lets callers count containers such as "measure" by the
            // size of the list.
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return texts;
}

TEST_F(MusicXmlTest, NotesOfEveryKindMatchTheirGoldenText) {
    Properties(QStringLiteral("Notes"), QStringLiteral("Moi"), QStringLiteral("Richter en C"), 100);
    AddAll(NotesScore());
    const MusicXmlDocument document = Write();
    EXPECT_TRUE(document.skipped.isEmpty());
    ExpectGolden(document.bytes, QStringLiteral("notes"));
}

TEST_F(MusicXmlTest, KeyChordsWordsAndRepeatsMatchTheirGoldenText) {
    Properties(QStringLiteral("Marks"), QStringLiteral("Moi"), QString(), 90);
    Signature(3, 4, 0, 2);
    AddAll(MarksScore());
    ExpectGolden(Write().bytes, QStringLiteral("marks"));
}

TEST_F(MusicXmlTest, TheTablatureIsALyricAndAFingeringOfEveryNote) {
    AddAll(NotesScore());
    const QByteArray document = Write().bytes;
    // The order is that of the events. "-(3 4)" stands once in the list, so two holes played
    // together give one lyric and one fingering, not two.
    const QStringList tabs = {"4", "-4", "5", "-5", "6", "-6", "-3'", "4", "-(3 4)", "-2w"};
    EXPECT_EQ(TextsOf(document, QStringLiteral("text")), tabs);
    EXPECT_EQ(TextsOf(document, QStringLiteral("fingering")), tabs);
}

TEST_F(MusicXmlTest, EveryTextIsEscaped) {
    Properties(QStringLiteral("<&>"), QStringLiteral("\"A\" & <B>"), QStringLiteral("Lee <Oskar>"), 120);
    AddAll({Ev{.text = "a<b>&c"}});
    const QByteArray document = Write().bytes;
    // The raw bytes are checked here because the parsed text alone cannot show how the title was
    // escaped. The reads below check the way back: a bare & or < in a text would stop the reader,
    // and TextsOf reports that.
    EXPECT_TRUE(document.contains("<work-title>&lt;&amp;&gt;</work-title>"));
    EXPECT_FALSE(document.contains("<&>"));
    EXPECT_EQ(TextsOf(document, QStringLiteral("work-title")), QStringList{"<&>"});
    EXPECT_EQ(TextsOf(document, QStringLiteral("creator")), QStringList{"\"A\" & <B>"});
    EXPECT_EQ(TextsOf(document, QStringLiteral("part-name")), QStringList{"Lee <Oskar>"});
    EXPECT_EQ(TextsOf(document, QStringLiteral("words")), QStringList{"a<b>&c"});
}

TEST_F(MusicXmlTest, AnEventThatCannotBeWrittenIsNamed) {
    AddAll({Ev{}, Ev{.kind = -3}});
    const MusicXmlDocument document = Write();
    // Events are counted from 1 in the message. The bad one is left out without giving up the
    // document, whose single step below belongs to the first note.
    EXPECT_EQ(document.skipped, QStringList{"note 2"});
    EXPECT_EQ(TextsOf(document.bytes, QStringLiteral("step")).size(), 1);
}

TEST_F(MusicXmlTest, AnEmptyScoreIsOneEmptyMeasure) {
    AddAll({});
    const QByteArray document = Write().bytes;
    EXPECT_EQ(TextsOf(document, QStringLiteral("measure")).size(), 1);
    EXPECT_TRUE(TextsOf(document, QStringLiteral("note")).isEmpty());
}

// The entries of an archive: name, stored or deflated, and content.
struct Entry {
    QString name;
    bool deflated = false;
    QByteArray bytes;
};

// Reads the archive back from memory through libzip. On an archive that does not open it records a
// failure and returns an empty list, so callers check the size before they index.
std::vector<Entry> Entries(const QByteArray& archive) {
    std::vector<Entry> entries;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer: the bytes still belong to the QByteArray, which
    // must outlive the open archive.
    zip_source_t* source = zip_source_buffer_create(archive.constData(), archive.size(), 0, &error);
    // ZIP_CHECKCONS adds stricter consistency checks, so an archive whose headers disagree fails
    // to open rather than being read leniently.
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr;
    EXPECT_NE(zip, nullptr) << zip_error_strerror(&error);
    if (zip == nullptr) {
        // A successful open takes over the source and zip_close releases it; after a failed open
        // it is still ours to free.
        zip_source_free(source);
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, i, 0, &stat);
        Entry entry{QString::fromUtf8(stat.name), stat.comp_method == ZIP_CM_DEFLATE, QByteArray()};
        // zip_fread writes straight into this buffer, so it needs its full uncompressed size
        // first. The result is compared with that size because a short read or an error returns a
        // different number.
        entry.bytes.resize(static_cast<qsizetype>(stat.size));
        zip_file_t* file = zip_fopen_index(zip, i, 0);
        EXPECT_EQ(zip_fread(file, entry.bytes.data(), stat.size), static_cast<zip_int64_t>(stat.size));
        zip_fclose(file);
        entries.push_back(entry);
    }
    zip_close(zip);
    return entries;
}

TEST_F(MusicXmlTest, TheArchiveHoldsTheContainerAndTheDocumentDeflated) {
    AddAll(NotesScore());
    const QByteArray document = Write().bytes;
    QString error;
    const std::optional<QByteArray> archive = MxlArchive(document, error);
    ASSERT_TRUE(archive.has_value()) << error.toStdString();
    const std::vector<Entry> entries = Entries(*archive);
    ASSERT_EQ(entries.size(), 3u);
    // The position matters as well as the name: with mimetype first and stored, a program can
    // recognise the format from the leading bytes without inflating anything.
    EXPECT_EQ(entries[0].name, QStringLiteral("mimetype"));
    EXPECT_FALSE(entries[0].deflated);
    EXPECT_EQ(entries[0].bytes, QByteArray("application/vnd.recordare.musicxml"));
    EXPECT_EQ(entries[1].name, QStringLiteral("META-INF/container.xml"));
    EXPECT_EQ(TextsOf(entries[1].bytes, QStringLiteral("rootfiles")).size(), 1);
    // A reader opens whatever path the container names, so this path and the name of the third
    // entry must change together.
    EXPECT_TRUE(entries[1].bytes.contains("full-path=\"score.musicxml\""));
    EXPECT_EQ(entries[2].name, kMxlScoreName);
    EXPECT_TRUE(entries[2].deflated);
    EXPECT_EQ(entries[2].bytes, document);
    // MusicXML repeats its tags heavily, so deflating must at least halve it even with the
    // container and the zip headers added.
    EXPECT_LT(archive->size(), document.size() / 2);
}

TEST_F(MusicXmlTest, TheFileIsPlainOrCompressedByItsName) {
    AddAll(NotesScore());
    QTemporaryDir dir;
    QStringList skipped;
    const QString plain = dir.filePath(QStringLiteral("a.musicxml"));
    // The capital letters check that the extension is matched without regard to case.
    const QString compressed = dir.filePath(QStringLiteral("a.MXL"));
    // The export returns its error message, and an empty string means success.
    EXPECT_EQ(ExportMusicXml(DefaultFileWriter(), plain, MusicXmlSource{score, layout, model}, skipped),
              QString());
    EXPECT_EQ(ExportMusicXml(DefaultFileWriter(), compressed, MusicXmlSource{score, layout, model}, skipped),
              QString());
    EXPECT_EQ(ReadAll(plain), Write().bytes);
    // These four bytes are the signature of a zip local file header, so the name alone decided on
    // an archive.
    EXPECT_TRUE(ReadAll(compressed).startsWith("PK\x03\x04"));
    // The score is the last entry, after mimetype and the container. Write is called again for the
    // comparison, so the same score must give the same bytes each time.
    EXPECT_EQ(Entries(ReadAll(compressed)).back().bytes, Write().bytes);
}

TEST_F(MusicXmlTest, AFailedWriteLeavesThePreviousFile) {
    AddAll(NotesScore());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.musicxml"));
    QFile previous(path);
    ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
    previous.write("previous");
    previous.close();
    // The faults hit the three stages of a write: before any data, part way through, and at the
    // final commit. The previous file is not written again between rounds, so each round must
    // leave it intact for the next.
    for (const FaultyFileWriter::Fault fault :
         {FaultyFileWriter::Fault::AtBegin, FaultyFileWriter::Fault::AfterBytes,
          FaultyFileWriter::Fault::AtCommit}) {
        FaultyFileWriter writer(fault, 100);
        QStringList skipped;
        EXPECT_FALSE(ExportMusicXml(writer, path, MusicXmlSource{score, layout, model}, skipped).isEmpty());
        EXPECT_EQ(ReadAll(path), QByteArray("previous"));
    }
}

} // namespace
} // namespace musicxml_test
