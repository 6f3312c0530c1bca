// The settings file: reading one value, changing one, and every way the file can fail.
#include "core/score.h"
#include "files/delivered_settings.h"
#include "files/settings_file.h"
#include "platform/rich_text.h"
#include "support/case_name.h"
#include "support/faulty_file_writer.h"
#include "support/test_app.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

const QChar kSep(kFieldSeparator);

// Builds numbered values, each ended by a separator: Values(2) gives "v0¤v1¤". The highest index
// present is therefore count - 1.
QString Values(int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QStringLiteral("v%1").arg(i) + kSep;
    }
    return text;
}

class SettingsFileTest : public testing::Test {
protected:
    // Goes to the file itself and not through t.settings, so a test sees what was really written.
    QString FileText() const { return ReadRichText(t.ReadFile(t.SettingsPath())); }
    TestApp t;
};

TEST_F(SettingsFileTest, DeliveredFileHoldsTheDeliveredSettings) {
    const QStringList values = DeliveredSettings();
    // Fatal, because the loop below indexes the list up to kSettingCount.
    ASSERT_EQ(values.size(), kSettingCount);
    // The settings file in the source tree and the list built into the program must say the same,
    // since the list stands in for a damaged file. A change to one has to be made in the other.
    EXPECT_EQ(ReadRichText(t.ReadFile(QStringLiteral(BRIS_SOURCE_DIR "/data/Param.rtf"))),
              SettingsText(values));
    for (int i = 0; i < kSettingCount; ++i) {
        EXPECT_EQ(t.settings.ExtractParamètre(i), LooseValue::Text(values[i])) << "setting " << i;
    }
    EXPECT_TRUE(t.prompts.Asked().empty());
}

struct DeliveredCase {
    int index;
    QString value;
};

// The expected values are written out by hand, so a mistake made both in the delivered file and in
// the built-in list would still be noticed.
class DeliveredValueTest : public testing::TestWithParam<DeliveredCase> {};

TEST_P(DeliveredValueTest, ValueAsDelivered) {
    TestApp t;
    EXPECT_EQ(t.settings.ExtractParamètre(GetParam().index).ToText(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DeliveredValueTest,
    testing::Values(
        DeliveredCase{TitleFont, QStringLiteral("Arial")}, DeliveredCase{TitleSize, QStringLiteral("20")},
        DeliveredCase{AuthorSize, QStringLiteral("12")}, DeliveredCase{HarmoSize, QStringLiteral("10")},
        DeliveredCase{LeftMarginSetting, QStringLiteral("300")},
        DeliveredCase{RightMarginSetting, QStringLiteral("550")},
        DeliveredCase{DefaultBeatWidth, QStringLiteral("150")},
        DeliveredCase{LineHeightSetting, QStringLiteral("2300")}, DeliveredCase{LastModel, QString()},
        DeliveredCase{PrintQuality, QStringLiteral("-4")}, DeliveredCase{RecentFile1, QString()},
        DeliveredCase{MainInstrument, QStringLiteral("23 - HARMONICA")},
        DeliveredCase{MainVolume, QStringLiteral("64")}, DeliveredCase{FileTypesRegistered, QString()},
        DeliveredCase{ShowBarNumbersSetting, QStringLiteral("Vrai")},
        DeliveredCase{CleanExit, QStringLiteral("OK")}, DeliveredCase{Volume, QStringLiteral("100")},
        DeliveredCase{ShowQuickOpen, QStringLiteral("Faux")}, DeliveredCase{QuickOpenFolder, QString()}),
    [](const testing::TestParamInfo<DeliveredValueTest::ParamType>& info) {
        // Test names come from the setting's index and must be unique, so a setting can be listed
        // only once.
        return "Setting" + CaseNumber(info.param.index);
    });

TEST_F(SettingsFileTest, ShortFileGivesZeroWithCode25) {
    t.WriteSettingsText(Values(40));
    // Forty values end at index 39, so this is the last one that can still be read, without a
    // report.
    EXPECT_EQ(t.settings.ExtractParamètre(39), LooseValue::Text(QStringLiteral("v39")));
    EXPECT_TRUE(t.prompts.Asked().empty());
    // A missing value comes back as the number 0, not as empty text, and callers can tell the two
    // apart. The prompt names the index asked for, while the journal line is general.
    EXPECT_EQ(t.settings.ExtractParamètre(45), LooseValue::Number(0));
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].text, QStringLiteral("Problème lors de l'ouverture du paramètre 45."));
    EXPECT_EQ(t.prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #25"));
    EXPECT_EQ(t.app.errors.Journal(),
              QStringLiteral("* Brisalto - Problème lors de l'ouverture des paramètres.\r\n"));
}

TEST_F(SettingsFileTest, LastFieldWithoutSeparatorIsMissing) {
    // The text for value 45 is there, but no separator ends it. It counts as cut off and is
    // reported like an absent value.
    t.WriteSettingsText(Values(45) + QStringLiteral("v45"));
    EXPECT_EQ(t.settings.ExtractParamètre(45), LooseValue::Number(0));
    EXPECT_EQ(t.prompts.Asked().size(), 1u);
}

// An empty file is what a write cut short by a full disk left behind.
TEST_F(SettingsFileTest, EmptyFileIsDamagedAndReadsAsTheDeliveredValuesReportedOnce) {
    t.WriteFile(QStringLiteral("Param.rtf"), QByteArray());
    const QStringList delivered = DeliveredSettings();
    EXPECT_EQ(t.settings.ExtractParamètre(TitleFont), LooseValue::Text(delivered[TitleFont]));
    EXPECT_EQ(t.settings.ExtractParamètre(LineHeightSetting), LooseValue::Text(delivered[LineHeightSetting]));
    EXPECT_EQ(t.settings.ExtractParamètre(ShowBarNumbersSetting), LooseValue::Text(QStringLiteral("Vrai")));
    // Three values were read and only the first read reported the damage, so a start that reads
    // many settings does not show a prompt for each one.
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #25"));
    EXPECT_EQ(t.prompts.Asked()[0].text, QStringLiteral("Problème lors de l'ouverture du paramètre 0."));
}

TEST_F(SettingsFileTest, AChangeToAnEmptyFileWritesTheDeliveredValuesWithIt) {
    t.WriteFile(QStringLiteral("Param.rtf"), QByteArray());
    // The change has to read the other values before it writes. With an empty file it takes them
    // from the delivered settings, which repairs the file as it saves the new value.
    t.settings.ChangeParamètre(LastModel, QStringLiteral("Richter.hm2"));
    QStringList expected = DeliveredSettings();
    expected[LastModel] = QStringLiteral("Richter.hm2");
    // The values later versions added stay empty.
    while (expected.size() < kWrittenSettingCount) {
        // A change always writes kWrittenSettingCount fields, so the expected list is filled up to
        // that length.
        expected << QString();
    }
    EXPECT_EQ(FileText(), SettingsText(expected));
    EXPECT_EQ(t.prompts.Asked().size(), 1u);
}

// The runaway flag says whether a field of this length must stop the read.
struct LongFieldCase {
    const char* name;
    int length;
    bool runaway;
};

class LongFieldTest : public testing::TestWithParam<LongFieldCase> {};

TEST_P(LongFieldTest, FieldOver1000CharactersIsARunawayRead) {
    TestApp t;
    // The long field is value 1 and the test asks for value 2, so the reader has to get past the
    // long one first.
    t.WriteSettingsText(QStringLiteral("a") + kSep + QString(GetParam().length, u'x') + kSep +
                        QStringLiteral("c") + kSep);
    const LooseValue value = t.settings.ExtractParamètre(2);
    if (GetParam().runaway) {
        // A runaway read gives the same 0 as a missing value, but under its own code 26.
        EXPECT_EQ(value, LooseValue::Number(0));
        EXPECT_EQ(t.prompts.Texts(),
                  std::vector<QString>{QStringLiteral(
                      "Erreur dans la fonction ExtractParamètre(2). Cause: boucle sans fin.")});
        EXPECT_EQ(t.prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #26"));
    } else {
        EXPECT_EQ(value, LooseValue::Text(QStringLiteral("c")));
        EXPECT_TRUE(t.prompts.Asked().empty());
    }
}

// The limit is inclusive: 1000 characters still pass and 1001 do not.
INSTANTIATE_TEST_SUITE_P(Lengths, LongFieldTest,
                         testing::Values(LongFieldCase{"Exactly1000", 1000, false},
                                         LongFieldCase{"Over1000", 1001, true},
                                         LongFieldCase{"Far", 5000, true}),
                         [](const testing::TestParamInfo<LongFieldCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SettingsFileTest, MissingFileReportsCode24AndEndsTheProgram) {
    QFile::remove(t.SettingsPath());
    EXPECT_EQ(t.settings.ExtractParamètre(0), LooseValue::Number(0));
    // The end of the program is only counted here, so the read goes on and returns 0 to its
    // caller.
    EXPECT_EQ(t.endProgramCalls, 1);
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #24"));
    EXPECT_EQ(t.prompts.Asked()[0].text,
              QStringLiteral(
                  "Impossible de trouver le fichier Param.rtf. Vérifiez que celui-ci est accessible et dans "
                  "le mème repèrtoire que le fichier 'Brisalto.exe'. Le programme va maintenant "
                  "s'arrèter."));
    EXPECT_EQ(t.app.errors.Journal(), QStringLiteral("* Brisalto - Fichier Param.rtf introuvable.\r\n"));
}

TEST_F(SettingsFileTest, ChangeOnMissingFileEndsTheProgramAndCreatesNothing) {
    QFile::remove(t.SettingsPath());
    t.settings.ChangeParamètre(CleanExit, QStringLiteral("OPEN"));
    EXPECT_EQ(t.endProgramCalls, 1);
    EXPECT_EQ(t.prompts.Asked().size(), 1u);
    // The change must not create a file holding a single setting: a missing file stays missing and
    // is reported once.
    EXPECT_FALSE(QFile::exists(t.SettingsPath()));
}

TEST_F(SettingsFileTest, EveryReadSeesTheFileAsItIsNow) {
    EXPECT_EQ(t.settings.ExtractParamètre(CleanExit).ToText(), QStringLiteral("OK"));
    // A second object on the same path plays the part of another writer. The first one sees the
    // change because, without a hold, it reads the file again each time.
    SettingsFile other(t.SettingsPath(), t.app.errors, {});
    other.ChangeParamètre(CleanExit, QStringLiteral("OPEN"));
    EXPECT_EQ(t.settings.ExtractParamètre(CleanExit).ToText(), QStringLiteral("OPEN"));
}

// A held file is read once: a write by another program in between is not seen until the hold ends.
TEST_F(SettingsFileTest, AHeldFileIsReadOnceUntilReleased) {
    {
        // The inner block sets the life of the hold: leaving it releases the file.
        SettingsHold hold(t.settings);
        EXPECT_EQ(t.settings.ExtractParamètre(CleanExit).ToText(), QStringLiteral("OK"));
        QFile::remove(t.SettingsPath());
        EXPECT_EQ(t.settings.ExtractParamètre(CleanExit).ToText(), QStringLiteral("OK"));
        // This value had not been asked for before the file was removed, so the hold keeps the
        // whole file and not just the values already read.
        EXPECT_EQ(t.settings.ExtractParamètre(Volume).ToText(), QStringLiteral("100"));
        EXPECT_EQ(t.endProgramCalls, 0);
    }
    // After the release the next read goes to the disk again, finds no file and asks for the end
    // of the program.
    EXPECT_EQ(t.settings.ExtractParamètre(CleanExit), LooseValue::Number(0));
    EXPECT_EQ(t.endProgramCalls, 1);
}

// Its own changes are read back while held, and a failed change leaves what the file still says.
TEST_F(SettingsFileTest, AHeldFileReadsItsOwnChanges) {
    SettingsHold hold(t.settings);
    EXPECT_EQ(t.settings.ExtractParamètre(CleanExit).ToText(), QStringLiteral("OK"));
    t.settings.ChangeParamètre(CleanExit, QStringLiteral("OPEN"));
    EXPECT_EQ(t.settings.ExtractParamètre(CleanExit).ToText(), QStringLiteral("OPEN"));
    FaultyFileWriter failing(FaultyFileWriter::Fault::AtCommit);
    // Replaced only after the first change went through, so the held content is "OPEN" when the
    // second change fails at its commit. Reading "AGAIN" afterwards would mean that the held copy
    // had been updated before the write succeeded.
    t.settings.setFileWriter(&failing);
    t.settings.ChangeParamètre(CleanExit, QStringLiteral("AGAIN"));
    EXPECT_EQ(t.settings.ExtractParamètre(CleanExit).ToText(), QStringLiteral("OPEN"));
}

TEST_F(SettingsFileTest, ChangeWritesThe49FieldsTheZoomAndThePrinterAndKeepsTheOthers) {
    // The options dialog leaves 66 empty fields after value 48; a single change keeps the first three of
    // them, the zoom, the chosen printer and the switch of the heard note, and drops the rest.
    QStringList values;
    for (int i = 0; i < kSettingCount; ++i) {
        values << QStringLiteral("v%1").arg(i);
    }
    // Writes the values as given and then 66 empty fields, so the file starts out longer than a
    // single change would leave it.
    ASSERT_TRUE(t.settings.WriteAllParamètres(values, 66));
    ASSERT_EQ(FileText(), SettingsText(values) + QString(66, kSep));
    t.settings.ChangeParamètre(LastModel, QStringLiteral("/Modèles/Richter en C.hm2"));
    values[LastModel] = QStringLiteral("/Modèles/Richter en C.hm2");
    // The 49 values and three empty fields remain, 52 in all, so 63 of the 66 trailing fields are
    // gone.
    EXPECT_EQ(FileText(), SettingsText(values + QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(FileText().count(kSep), kWrittenSettingCount);
    EXPECT_TRUE(t.prompts.Asked().empty());
}

TEST_F(SettingsFileTest, TheZoomAndThePrinterAreKeptByEveryChangeAndMissingFromOlderFilesWithoutAReport) {
    // The delivered file, like those of older versions, ends at value 48.
    EXPECT_EQ(t.settings.ExtractParamètre(ZoomPercent), LooseValue::Text(QString()));
    EXPECT_EQ(t.settings.ExtractParamètre(PrinterChoice), LooseValue::Text(QString()));
    EXPECT_TRUE(t.prompts.Asked().empty());
    EXPECT_TRUE(t.app.errors.Journal().isEmpty());

    t.settings.ChangeParamètre(ZoomPercent, QStringLiteral("150"));
    t.settings.ChangeParamètre(PrinterChoice, QStringLiteral("Bureau"));
    t.settings.ChangeParamètre(HearNotes, QStringLiteral("Faux"));
    // Changing a setting among the first 49 comes last, to show that the three values behind them
    // survive a change that does not concern them.
    t.settings.ChangeParamètre(CleanExit, QStringLiteral("OPEN"));
    EXPECT_EQ(t.settings.ExtractParamètre(ZoomPercent).ToText(), QStringLiteral("150"));
    EXPECT_EQ(t.settings.ExtractParamètre(PrinterChoice).ToText(), QStringLiteral("Bureau"));
    EXPECT_EQ(t.settings.ExtractParamètre(HearNotes).ToText(), QStringLiteral("Faux"));
    EXPECT_EQ(t.settings.ExtractParamètre(CleanExit).ToText(), QStringLiteral("OPEN"));
    QStringList expected = DeliveredSettings();
    expected[CleanExit] = QStringLiteral("OPEN");
    // The three stand directly after value 48 in a fixed order: zoom, printer, heard note.
    // Swapping them would make files already written read wrongly.
    EXPECT_EQ(FileText(), SettingsText(expected + QStringList{QStringLiteral("150"), QStringLiteral("Bureau"),
                                                              QStringLiteral("Faux")}));
    EXPECT_TRUE(t.prompts.Asked().empty());
}

TEST_F(SettingsFileTest, ChangeOfShortFileFillsTheMissingValuesWithZero) {
    // The values run from v0 to v46, which leaves 47 and 48 missing from the 49.
    t.WriteSettingsText(Values(47));
    t.settings.ChangeParamètre(3, QStringLiteral("new"));
    QStringList expected;
    for (int i = 0; i < 47; ++i) {
        expected << (i == 3 ? QStringLiteral("new") : QStringLiteral("v%1").arg(i));
    }
    // Values 47 and 48 are reported and read as 0; the zoom, the printer and the heard note's switch are
    // simply absent and stay empty.
    expected << QStringLiteral("0") << QStringLiteral("0") << QString() << QString() << QString();
    EXPECT_EQ(FileText(), SettingsText(expected));
    // One prompt for each of the two missing values. This file is short but not empty, so the
    // delivered values do not replace what is absent.
    EXPECT_EQ(t.prompts.Asked().size(), 2u);
}

// As with the score faults, the byte count matters for AfterBytes and is 0 for the others.
struct SettingsFaultCase {
    const char* name;
    FaultyFileWriter::Fault fault;
    qint64 bytes;
};

class SettingsFaultTest : public testing::TestWithParam<SettingsFaultCase> {};

TEST_P(SettingsFaultTest, FailedWriteReportsCode2AndKeepsTheFile) {
    TestApp t;
    FaultyFileWriter writer(GetParam().fault, GetParam().bytes);
    // Set after the application has been built, so the counter below concerns only the change
    // under test.
    t.settings.setFileWriter(&writer);
    const QByteArray before = t.ReadFile(t.SettingsPath());
    t.settings.ChangeParamètre(CleanExit, QStringLiteral("OPEN"));
    // The write was started once and not repeated after the failure.
    EXPECT_EQ(writer.begun, 1);
    EXPECT_EQ(t.ReadFile(t.SettingsPath()), before);
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #2"));
    EXPECT_EQ(t.prompts.Asked()[0].text,
              QStringLiteral("Impossible d'écrire dans le fichier ") + t.SettingsPath() +
                  QStringLiteral(" . Vérifiez que le disque n'est pas plein ou protégé en "
                                 "écriture, ou que le fichier n'est pas en cours "
                                 "d'utilisation."));
    // The failed change is not remembered either: the next read still gives the old value from the
    // untouched file.
    EXPECT_EQ(t.settings.ExtractParamètre(CleanExit).ToText(), QStringLiteral("OK"));
}

// Ten bytes stop the write near its beginning, and the commit case fails once all the content has
// been handed over. Neither may touch the existing file.
INSTANTIATE_TEST_SUITE_P(
    Faults, SettingsFaultTest,
    testing::Values(SettingsFaultCase{"AtBegin", FaultyFileWriter::Fault::AtBegin, 0},
                    SettingsFaultCase{"AfterTenBytes", FaultyFileWriter::Fault::AfterBytes, 10},
                    SettingsFaultCase{"AtCommit", FaultyFileWriter::Fault::AtCommit, 0}),
    [](const testing::TestParamInfo<SettingsFaultCase>& info) { return std::string(info.param.name); });

TEST(SettingsText, ValuesThenEmptyFields) {
    // Each of the three values ends with a separator, the empty one included, which gives "a¤¤c¤";
    // the 2 then adds two more empty fields.
    EXPECT_EQ(SettingsText({QStringLiteral("a"), QString(), QStringLiteral("c")}, 2),
              QStringLiteral("a¤¤c¤¤¤"));
}

} // namespace
