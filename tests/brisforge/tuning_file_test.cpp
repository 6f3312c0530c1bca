// Tests of the tuning file: its text, its RTF document on disk, and the faults the reader refuses.
#include "brisforge/fake_forge_services.h"
#include "brisforge/forge_commands.h"
#include "brisforge/tuning_file.h"
#include "platform/rich_text.h"
#include "support/failing_disk.h"

#include "brisforge/qstring_printer.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace brisforge;

namespace {

const QString kSep = QString(QChar(0x00A4));

// A table with a distinct value in every field, so that any field out of place shows.
TuningValues Patterned() {
    TuningValues table;
    for (int i = 0; i < kTuningFields; ++i) {
        table.fields[i] = qint16(i % 13);
    }
    return table;
}

QString Repeated(const QString& field, int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += field + kSep;
    }
    return text;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(TuningText, NewTableIs150Zeros) {
    const TuningValues table;
    EXPECT_EQ(TuningText(table), Repeated("0", 150));
}

TEST(TuningText, FieldOrderIsHoleThenNote) {
    TuningValues table;
    table.Set(1, NoteS, 1);
    table.Set(2, NoteSbb, 12);
    table.Set(25, NoteAbb, 7);
    const QStringList fields = TuningText(table).split(kSep);
    ASSERT_EQ(fields.size(), 151); // 150 fields and the empty rest after the last "¤"
    EXPECT_EQ(fields[2], "1");     // field 3: hole 1, note 3
    EXPECT_EQ(fields[6], "12");    // field 7: hole 2, note 1
    EXPECT_EQ(fields[149], "7");   // field 150: hole 25, note 6
    EXPECT_EQ(fields[150], "");
}

TEST(ParseTuningText, ReadsBackWhatWasWritten) {
    TuningValues read;
    ASSERT_TRUE(ParseTuningText(TuningText(Patterned()), read));
    EXPECT_EQ(read, Patterned());
}

TEST(ParseTuningText, IgnoresTextAfterField150) {
    TuningValues read;
    EXPECT_TRUE(ParseTuningText(Repeated("3", 150) + "x" + kSep + "\r\n", read));
    EXPECT_EQ(read.At(25, NoteAbb), 3);
}

TEST(ParseTuningText, AcceptsBlanksAndRoundsFractionsToEven) {
    TuningValues read;
    ASSERT_TRUE(ParseTuningText(" 4" + kSep + "2.5" + kSep + "3.5\r\n" + kSep + Repeated("0", 147), read));
    EXPECT_EQ(read.fields[0], 4);
    EXPECT_EQ(read.fields[1], 2);
    EXPECT_EQ(read.fields[2], 4);
}

struct FaultCase {
    const char* name;
    QString text;
    int fieldsKept; // fields replaced before the fault
};

class ParseFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ParseFaultTest, FailsAndKeepsTheFieldsReadBefore) {
    const FaultCase& c = GetParam();
    TuningValues table;
    table.fields.fill(9);
    EXPECT_FALSE(ParseTuningText(c.text, table));
    for (int i = 0; i < kTuningFields; ++i) {
        EXPECT_EQ(table.fields[i], i < c.fieldsKept ? 1 : 9) << "field " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ParseFaultTest,
    ::testing::Values(FaultCase{"Empty", "", 0}, FaultCase{"ShortBy1", Repeated("1", 149), 149},
                      FaultCase{"LastFieldOpen", Repeated("1", 149) + "1", 149},
                      FaultCase{"Letter", Repeated("1", 20) + "C" + kSep + Repeated("1", 129), 20},
                      FaultCase{"EmptyField", Repeated("1", 5) + kSep + Repeated("1", 144), 5},
                      FaultCase{"Overflow", Repeated("1", 7) + "40000" + kSep + Repeated("1", 142), 7},
                      FaultCase{"NotFinite", "inf" + kSep + Repeated("1", 149), 0}),
    [](const auto& info) { return std::string(info.param.name); });

class TuningFileTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QTemporaryDir dir;
};

TEST_F(TuningFileTest, SavedAndReopenedIsIdentical) {
    const QString path = Path("Essai.md");
    ASSERT_TRUE(WriteTuningFile(DefaultFileWriter(), path, Patterned()));
    const QByteArray document = ReadBytes(path);
    EXPECT_TRUE(document.startsWith("{\\rtf"));
    EXPECT_EQ(ReadRichText(document), TuningText(Patterned()));
    TuningValues read;
    ASSERT_TRUE(ReadTuningFile(path, read));
    EXPECT_EQ(read, Patterned());
}

TEST_F(TuningFileTest, PlainTextFileIsReadAsItsOwnText) {
    const QString path = Path("Texte.md");
    WriteBytes(path, TuningText(Patterned()).toUtf8());
    TuningValues read;
    ASSERT_TRUE(ReadTuningFile(path, read));
    EXPECT_EQ(read, Patterned());
}

TEST_F(TuningFileTest, MissingFileFailsAndChangesNothing) {
    TuningValues table = Patterned();
    EXPECT_FALSE(ReadTuningFile(Path("Absent.md"), table));
    EXPECT_EQ(table, Patterned());
}

TEST_F(TuningFileTest, LoadTuningShowsTheMessageOnEachFault) {
    WriteBytes(Path("Court.md"), WriteRichText(Repeated("2", 100)));
    WriteBytes(Path("Lettre.md"), WriteRichText("x" + kSep + Repeated("2", 149)));
    for (const QString name : {"Absent.md", "Court.md", "Lettre.md"}) {
        FakePrompts prompts;
        TuningValues table;
        EXPECT_FALSE(LoadTuning(Path(name), table, prompts)) << name.toStdString();
        ASSERT_EQ(prompts.shown.size(), 1u) << name.toStdString();
        EXPECT_EQ(prompts.shown[0].text, "Impossible d'ouvrir le modèle d'accordage !");
        EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Error);
    }
}

TEST_F(TuningFileTest, ShortFileKeepsTheValuesReadBefore) {
    WriteBytes(Path("Court.md"), WriteRichText(Repeated("2", 100)));
    FakePrompts prompts;
    TuningValues table;
    table.fields.fill(5);
    LoadTuning(Path("Court.md"), table, prompts);
    // Field 100 is note 4 of hole 17.
    EXPECT_EQ(table.At(17, NoteA), 2);
    EXPECT_EQ(table.At(17, NoteAb), 5);
    EXPECT_EQ(table.At(1, NoteSbb), 2);
}

TEST_F(TuningFileTest, FailedWriteLeavesTheOldFile) {
    const QString path = Path("Richter.md");
    WriteBytes(path, "ancien");
    FailingFileWriter failing;
    EXPECT_FALSE(WriteTuningFile(failing, path, Patterned()));
    EXPECT_EQ(ReadBytes(path), QByteArray("ancien"));
}

TEST_F(TuningFileTest, AWriteWhereFilesCannotGrowLeavesTheOldFile) {
    const QString path = Path("Richter.md");
    WriteBytes(path, "ancien");
    const ChildOutcome child = RunWhereFilesCannotGrow([&] {
        return QByteArray(WriteTuningFile(DefaultFileWriter(), path, Patterned()) ? "written" : "failed");
    });
    ASSERT_TRUE(child.exited);
    EXPECT_EQ(child.report, QByteArray("failed"));
    EXPECT_EQ(ReadBytes(path), QByteArray("ancien"));
}

} // namespace
