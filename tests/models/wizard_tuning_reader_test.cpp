// The wizard's reading of tuning files: the files Brisforge writes, the delivered ones and faulty texts.
#include "brisforge/tuning_file.h"
#include "brisforge/tunings/standard_tunings.h"
#include "models/tuning_reader.h"
#include "support/qt_print.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TuningNotes FromForge(const brisforge::TuningValues& values) {
    TuningNotes notes;
    for (int hole = 1; hole <= kTuningHoleCount; ++hole)
        for (int note = 1; note <= kTuningNotesPerHole; ++note)
            notes.Set(hole, note, values.At(hole, note));
    return notes;
}

QString WriteBytes(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

QString Fields(int count, const QString& value) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += value + QChar(0x00A4);
    return text;
}

TEST(WizardTuningReader, ReadsEveryValueBrisforgeWrites) {
    // Every field holds its own value, so a field read into the wrong cell shows.
    brisforge::TuningValues values;
    for (int i = 0; i < brisforge::kTuningFields; ++i)
        values.fields[i] = static_cast<qint16>(i % 13);
    values.Set(25, 6, 12);
    QTemporaryDir dir;
    const QString path = WriteBytes(dir, QStringLiteral("Essai.md"), brisforge::TuningDocument(values));
    TuningNotes read;
    ASSERT_TRUE(LoadTuning(path, read));
    EXPECT_EQ(read, FromForge(values));
    EXPECT_EQ(read.At(1, 2), 1);
    EXPECT_EQ(read.At(2, 1), 6);
}

TEST(WizardTuningReader, DeliveredTuningsAreTheStandardReedLayouts) {
    for (const brisforge::ReedLayout& layout : brisforge::StandardReedLayouts()) {
        SCOPED_TRACE(layout.name.toStdString());
        TuningNotes read;
        ASSERT_TRUE(LoadTuning(QStringLiteral(BRIS_SOURCE_DIR "/data/Modèles/") + layout.name + ".md", read));
        EXPECT_EQ(read, FromForge(brisforge::TuningFromReeds(layout)));
    }
}

TEST(WizardTuningReader, RichterInCHoleByHole) {
    TuningNotes read;
    ASSERT_TRUE(LoadTuning(QStringLiteral(BRIS_SOURCE_DIR "/data/Modèles/Richter.md"), read));
    // Hole 4: blow C, draw D, draw bent to C#; hole 10: blow C bent to B and Bb, draw A.
    EXPECT_EQ((std::array<int16_t, 6>{read.At(4, 1), read.At(4, 2), read.At(4, 3), read.At(4, 4),
                                      read.At(4, 5), read.At(4, 6)}),
              (std::array<int16_t, 6>{0, 0, 1, 3, 2, 0}));
    EXPECT_EQ((std::array<int16_t, 6>{read.At(10, 1), read.At(10, 2), read.At(10, 3), read.At(10, 4),
                                      read.At(10, 5), read.At(10, 6)}),
              (std::array<int16_t, 6>{11, 12, 1, 10, 0, 0}));
    EXPECT_EQ(read.At(11, 3), 0);
}

TEST(WizardTuningReader, FaultyTextsFailKeepingWhatCameBefore) {
    struct Case {
        const char* what;
        QString text;
        int16_t lastHoleFirstNote; // hole 25 note 1 afterwards (was 7)
        int16_t firstValue;        // hole 1 note 1 afterwards (was 7)
    };
    const Case cases[] = {
        {"149 fields", Fields(149, "3"), 3, 3},
        {"last field not closed", Fields(149, "3") + "3", 3, 3},
        {"empty field", "" + QString(QChar(0x00A4)) + Fields(149, "3"), 7, 7},
        {"not a number", Fields(10, "3") + "x" + QChar(0x00A4) + Fields(139, "3"), 7, 3},
        {"empty text", QString(), 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TuningNotes table;
        table.Set(1, 1, 7);
        table.Set(25, 1, 7);
        EXPECT_FALSE(ReadTuningText(c.text, table));
        EXPECT_EQ(table.At(1, 1), c.firstValue);
        EXPECT_EQ(table.At(25, 1), c.lastHoleFirstNote);
    }
}

TEST(WizardTuningReader, TextAfterField150IsIgnoredAndBlanksAreAllowed) {
    TuningNotes table;
    EXPECT_TRUE(ReadTuningText(Fields(150, " 5 ") + "rien" + QChar(0x00A4), table));
    EXPECT_EQ(table.At(25, 6), 5);
}

TEST(WizardTuningReader, MissingFileFails) {
    TuningNotes table;
    table.Set(3, 3, 7);
    EXPECT_FALSE(LoadTuning(QStringLiteral("/nonexistent/Richter.md"), table));
    EXPECT_EQ(table.At(3, 3), 7);
}

} // namespace
