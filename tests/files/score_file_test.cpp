// Saving and opening score files through a whole application: format, mirrored state and failures.
#include "app/files_scope_of.h"
#include "app/initialise.h"
#include "core/score.h"
#include "files/file_menu.h"
#include "files/score_file.h"
#include "files/score_text.h"
#include "platform/rich_text.h"
#include "support/faulty_file_writer.h"
#include "support/recording_edit_cursor.h"
#include "support/test_app.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const QString kSep = QString(QChar(kRecordSeparator));
const QString kFormatMessage = QStringLiteral(
    "Une erreur s'est produite durant l'ouverture de la partition: le fichier n'a pas un format "
    "valide. Le programme va essayer de continuer le chargement, vous allez peut etre rencontrer "
    "des erreurs.");
const QString kSaveMessage = QStringLiteral(
    "Impossible d'enregistrer le document. Vérifiez que le disque n'est pas plein ou protéger en écriture.");

// A score text holding `records` then empty records up to 5000.
QString ScoreFileText(const QStringList& records) {
    QString text;
    for (const QString& record : records) {
        text += record + kSep;
    }
    return text + QString(kRecordCount - records.size(), kSep[0]);
}

class ScoreFileTest : public testing::Test {
protected:
    ScoreFileTest() {
        InitialiseState(t.app, false);
        t.app.hooks.AddRecentFile = [this](const QString& path) { recent << path; };
        t.app.hooks.CompleteModelFromScore = [this] { ++modelCompletions; };
        t.view.calls.clear();
    }
    QString WriteScore(const QString& name, const QString& text) {
        return t.WriteFile(name, WriteRichText(text));
    }
    QString FileText(const QString& path) { return ReadRichText(t.ReadFile(path)); }

    TestApp t;
    RecordingEditCursor cursor{t};
    QStringList recent;
    int modelCompletions = 0;
};

TEST_F(ScoreFileTest, NewScoreIsSavedAsItsTwoRecordsAndTheSeparators) {
    const QString path = t.Path(QStringLiteral("new.bsl"));
    t.app.core.Dirty = true;
    SaveScore(FilesScopeOf(t.app), path, false);
    EXPECT_EQ(FileText(path),
              kDefaultPropertiesRecord + kSep + kDefaultSignatureRecord + kSep + QString(4999, kSep[0]));
    EXPECT_EQ(t.app.core.CurrentFile, path);
    EXPECT_FALSE(t.app.core.Dirty);
    EXPECT_EQ(recent, QStringList{path});
    EXPECT_EQ(t.view.calls, (QStringList{QStringLiteral("ProcessEvents"), QStringLiteral("RedrawScore")}));
    EXPECT_TRUE(t.prompts.Asked().empty());
}

TEST_F(ScoreFileTest, FileIsAnRtfDocument) {
    const QString path = t.Path(QStringLiteral("new.bsl"));
    SaveScore(FilesScopeOf(t.app), path, false);
    EXPECT_TRUE(t.ReadFile(path).startsWith("{\\rtf1"));
}

TEST_F(ScoreFileTest, BackupSaveLeavesFileStateAlone) {
    t.app.core.CurrentFile = QStringLiteral("/elsewhere/a.bsl");
    t.app.core.Dirty = true;
    SaveScore(FilesScopeOf(t.app), t.Path(QStringLiteral("backup.bsl")), true);
    EXPECT_EQ(FileText(t.Path(QStringLiteral("backup.bsl"))), ScoreText(t.app.score));
    EXPECT_EQ(t.app.core.CurrentFile, QStringLiteral("/elsewhere/a.bsl"));
    EXPECT_TRUE(t.app.core.Dirty);
    EXPECT_TRUE(recent.isEmpty());
}

TEST_F(ScoreFileTest, RecordsComeBackUnchanged) {
    t.app.score.Partition[0] = QStringLiteral("Été à Noël¤Auteur ½¤¤¤ligne 1\r\nligne 2¤90¤200¤");
    t.app.score.Partition[2] = QStringLiteral("2¤5¤1¤1¤0¤Faux¤Faux¤Faux¤texte « â »¤0¤0¤C¤Faux¤");
    t.app.score.Partition[3] = QStringLiteral("3¤9¤4¤2¤1¤Vrai¤Faux¤Vrai¤{\\}¤1¤11¤¤Vrai¤");
    const std::vector<QString> saved = t.app.score.Partition;
    const QString path = t.Path(QStringLiteral("round.bsl"));
    SaveScore(FilesScopeOf(t.app), path, false);
    OpenScore(FilesScopeOf(t.app), path, false);
    EXPECT_EQ(t.app.score.Partition, saved);
    EXPECT_TRUE(t.prompts.Asked().empty());
}

struct GuardCase {
    const char* name;
    QString fileName;
    bool guarded;
};

class BackupNameGuardTest : public ScoreFileTest, public testing::WithParamInterface<GuardCase> {};

TEST_P(BackupNameGuardTest, OrdinarySaveNeverWritesTheBackupName) {
    const GuardCase& c = GetParam();
    const QString path = t.Path(c.fileName);
    t.WriteFile(c.fileName, "previous");
    const QByteArray previous = t.ReadFile(path);
    const QString other = t.Path(QStringLiteral("chosen.bsl"));
    t.fileDialogs.saveAnswers << other;
    t.app.core.CurrentFile = path;
    MenuEnregistrer(FilesScopeOf(t.app));
    if (c.guarded) {
        ASSERT_EQ(t.fileDialogs.saveRequests.size(), 1u);
        EXPECT_EQ(t.fileDialogs.saveRequests[0].title, QStringLiteral("Enregistrer"));
        EXPECT_EQ(t.ReadFile(path), previous);
        EXPECT_EQ(t.app.core.CurrentFile, other);
        EXPECT_EQ(FileText(other), ScoreText(t.app.score));
    } else {
        EXPECT_TRUE(t.fileDialogs.saveRequests.empty());
        t.fileDialogs.saveAnswers.clear();
        EXPECT_EQ(FileText(path), ScoreText(t.app.score));
    }
}

INSTANTIATE_TEST_SUITE_P(Names, BackupNameGuardTest,
                         testing::Values(GuardCase{"Backup", QStringLiteral("backup.bsl"), true},
                                         GuardCase{"EndsInBackup", QStringLiteral("monbackup.bsl"), true},
                                         GuardCase{"UpperCase", QStringLiteral("backup.BSL"), false},
                                         GuardCase{"Other", QStringLiteral("backups.bsl"), false}),
                         [](const testing::TestParamInfo<GuardCase>& info) {
                             return std::string(info.param.name);
                         });

struct FaultCase {
    const char* name;
    FaultyFileWriter::Fault fault;
    qint64 bytes;
};

class ScoreSaveFaultTest : public ScoreFileTest, public testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override {
        writer = FaultyFileWriter(GetParam().fault, GetParam().bytes);
        t.app.fileWriter.Wire(writer);
        t.app.score.Partition[2] = QStringLiteral("2¤5¤1¤1¤0¤Faux¤Faux¤Faux¤¤0¤0¤¤Faux¤");
    }
    FaultyFileWriter writer;
};

TEST_P(ScoreSaveFaultTest, OrdinarySaveReportsAndKeepsThePreviousFile) {
    const QByteArray previous = WriteRichText(ScoreFileText({QStringLiteral("ancien¤")}));
    const QString path = t.WriteFile(QStringLiteral("score.bsl"), previous);
    t.app.core.CurrentFile = QStringLiteral("/before.bsl");
    t.app.core.Dirty = true;
    SaveScore(FilesScopeOf(t.app), path, false);
    EXPECT_EQ(writer.begun, 1);
    EXPECT_EQ(t.ReadFile(path), previous);
    EXPECT_EQ(t.prompts.Texts(), std::vector<QString>{kSaveMessage});
    EXPECT_EQ(t.prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #15"));
    EXPECT_EQ(t.app.core.CurrentFile, QStringLiteral("/before.bsl"));
    EXPECT_TRUE(t.app.core.Dirty);
    EXPECT_TRUE(recent.isEmpty());
    EXPECT_TRUE(t.view.calls.isEmpty());
}

TEST_P(ScoreSaveFaultTest, BackupSaveOnlyBeepsAndKeepsThePreviousBackup) {
    const QByteArray previous = WriteRichText(ScoreFileText({QStringLiteral("ancien¤")}));
    const QString path = t.WriteFile(QStringLiteral("backup.bsl"), previous);
    SaveScore(FilesScopeOf(t.app), path, true);
    EXPECT_EQ(t.ReadFile(path), previous);
    EXPECT_TRUE(t.prompts.Asked().empty());
    EXPECT_EQ(t.prompts.Beeps(), 1);
}

TEST_P(ScoreSaveFaultTest, NoTemporaryFileIsLeftBehind) {
    const QString path = t.WriteFile(QStringLiteral("score.bsl"), "previous");
    SaveScore(FilesScopeOf(t.app), path, false);
    const QStringList files = QDir(t.folder.path()).entryList(QDir::Files);
    EXPECT_EQ(files, (QStringList{QStringLiteral("Param.rtf"), QStringLiteral("score.bsl")}));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ScoreSaveFaultTest,
    testing::Values(FaultCase{"AtBegin", FaultyFileWriter::Fault::AtBegin, 0},
                    FaultCase{"BeforeAnyByte", FaultyFileWriter::Fault::AfterBytes, 0},
                    FaultCase{"AfterHundredBytes", FaultyFileWriter::Fault::AfterBytes, 100},
                    FaultCase{"AtCommit", FaultyFileWriter::Fault::AtCommit, 0}),
    [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST_F(ScoreFileTest, SaveIntoMissingFolderReportsCode15) {
    SaveScore(FilesScopeOf(t.app), t.Path(QStringLiteral("missing/score.bsl")), false);
    EXPECT_EQ(t.prompts.Texts(), std::vector<QString>{kSaveMessage});
    EXPECT_TRUE(t.app.core.CurrentFile.isEmpty());
}

TEST_F(ScoreFileTest, OpenOfHundredSeparatorsShowsFormatMessageAndKeepsThoseRecords) {
    QStringList records{QStringLiteral("T¤A¤¤¤¤90¤¤"), kDefaultSignatureRecord};
    for (int i = 2; i < 100; ++i) {
        records << QStringLiteral("r%1").arg(i);
    }
    const QString path = WriteScore(QStringLiteral("short.bsl"), records.join(kSep) + kSep);
    OpenScore(FilesScopeOf(t.app), path, false);
    EXPECT_EQ(t.prompts.Texts(), std::vector<QString>{kFormatMessage});
    EXPECT_EQ(t.prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #17"));
    EXPECT_TRUE(
        t.app.errors.Journal().contains(QStringLiteral("* Brisalto - Format de fichier incorrect.\r\n")));
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(t.app.score.Partition[i], records[i]);
    }
    for (int i = 100; i < kRecordCount; ++i) {
        ASSERT_TRUE(t.app.score.Partition[i].isEmpty()) << i;
    }
    EXPECT_TRUE(t.app.core.ScoreLoaded);
    EXPECT_EQ(t.app.core.CurrentFile, path);
}

TEST_F(ScoreFileTest, OpenStopsAtRecordOf600CharactersAndKeepsTheDefaultsAfterIt) {
    const QString path = WriteScore(QStringLiteral("long.bsl"),
                                    ScoreFileText({QStringLiteral("T¤A¤¤¤¤90¤¤"), QString(599, u'a'),
                                                   QString(600, u'b'), QStringLiteral("c")}));
    OpenScore(FilesScopeOf(t.app), path, false);
    EXPECT_EQ(t.prompts.Texts(), std::vector<QString>{kFormatMessage});
    EXPECT_EQ(t.app.score.Partition[0], QStringLiteral("T¤A¤¤¤¤90¤¤"));
    EXPECT_EQ(t.app.score.Partition[1], QString(599, u'a'));
    EXPECT_TRUE(t.app.score.Partition[2].isEmpty());
    EXPECT_TRUE(t.app.score.Partition[3].isEmpty());
}

TEST_F(ScoreFileTest, OpenIgnoresRecordsAfterTheLast) {
    QString text = ScoreFileText({QStringLiteral("T¤A¤"), kDefaultSignatureRecord});
    text += QStringLiteral("extra¤") + kSep + QStringLiteral("more") + kSep;
    OpenScore(FilesScopeOf(t.app), WriteScore(QStringLiteral("long.bsl"), text), false);
    EXPECT_EQ(t.app.score.Partition[0], QStringLiteral("T¤A¤"));
    EXPECT_TRUE(t.app.score.Partition[kLastRecord].isEmpty());
    // Only the property reader complains (record 0 has no tempo field); the format is fine.
    EXPECT_EQ(t.prompts.Texts().size(), 1u);
    EXPECT_NE(t.prompts.Texts()[0], kFormatMessage);
}

TEST_F(ScoreFileTest, UnreadableFileReportsCode16AndLeavesTheResetScore) {
    t.app.score.Partition[2] = QStringLiteral("2¤5¤");
    t.app.core.ScoreLoaded = true;
    const QString path = t.Path(QStringLiteral("absent.bsl"));
    OpenScore(FilesScopeOf(t.app), path, false);
    EXPECT_EQ(t.prompts.Texts(),
              std::vector<QString>{QStringLiteral("Impossible d'ouvrir le fichier ") + path +
                                   QStringLiteral(". Il peut être inexistant ou en cours "
                                                  "d'utilisation.")});
    EXPECT_TRUE(t.app.score.Partition[2].isEmpty());
    EXPECT_EQ(t.app.score.Partition[0], kDefaultPropertiesRecord);
    EXPECT_TRUE(t.app.core.CurrentFile.isEmpty());
    EXPECT_FALSE(t.app.core.ScoreLoaded);
    EXPECT_TRUE(recent.isEmpty());
}

TEST_F(ScoreFileTest, OpenFinishesWithTempoRedrawEventsAndTheFirstEventSelected) {
    const QString path = WriteScore(QStringLiteral("s.bsl"),
                                    ScoreFileText({QStringLiteral("T¤A¤¤¤¤96¤¤"), kDefaultSignatureRecord}));
    t.app.core.Dirty = true;
    OpenScore(FilesScopeOf(t.app), path, false);
    const QStringList expectedTail{QStringLiteral("SetTempoLabel 96"), QStringLiteral("RedrawScore"),
                                   QStringLiteral("ProcessEvents"), QStringLiteral("SelectNote 2 shown")};
    EXPECT_EQ(t.view.calls.mid(t.view.calls.size() - 4), expectedTail);
    EXPECT_EQ(t.view.tempoLabel, QStringLiteral("96"));
    EXPECT_EQ(modelCompletions, 1);
    EXPECT_EQ(recent, QStringList{path});
    EXPECT_TRUE(t.app.core.ScoreLoaded);
    EXPECT_FALSE(t.app.core.Dirty);
}

struct KeyCase {
    const char* name;
    QString digits;
    std::array<bool, 8> sharps;
    std::array<bool, 8> flats;
};

class KeySignatureTest : public ScoreFileTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeySignatureTest, DigitsOfRecordOneSetTheKey) {
    const KeyCase& c = GetParam();
    const QString signature = QStringLiteral("10¤4¤4¤") + c.digits + QStringLiteral("¤¤¤¤¤¤2¤0¤¤¤¤¤¤");
    OpenScore(FilesScopeOf(t.app),
              WriteScore(QStringLiteral("k.bsl"), ScoreFileText({kDefaultPropertiesRecord, signature})),
              false);
    EXPECT_EQ(t.app.score.KeySharps, c.sharps);
    EXPECT_EQ(t.app.score.KeyFlats, c.flats);
}

constexpr bool T = true, F = false;
INSTANTIATE_TEST_SUITE_P(
    Keys, KeySignatureTest,
    testing::Values(
        KeyCase{"None", QStringLiteral("0000000"), {}, {}}, KeyCase{"Empty", QString(), {}, {}},
        KeyCase{"OneSharp", QStringLiteral("1000000"), {F, T, F, F, F, F, F, F}, {}},
        KeyCase{"TwoFlats", QStringLiteral("2200000"), {}, {F, T, T, F, F, F, F, F}},
        KeyCase{"Mixed", QStringLiteral("1020001"), {F, T, F, F, F, F, F, T}, {F, F, F, T, F, F, F, F}},
        KeyCase{"Short", QStringLiteral("11"), {F, T, T, F, F, F, F, F}, {}},
        KeyCase{"OtherCharactersIgnored", QStringLiteral("9x1-"), {F, F, F, T, F, F, F, F}, {}},
        KeyCase{"EighthDigitIgnored", QStringLiteral("11111112"), {F, T, T, T, T, T, T, T}, {}},
        KeyCase{"AllFlats", QStringLiteral("2222222"), {}, {F, T, T, T, T, T, T, T}}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

struct StrongBeatCase {
    const char* name;
    QString field;
    int16_t expected;
};

class StrongBeatTest : public ScoreFileTest, public testing::WithParamInterface<StrongBeatCase> {};

TEST_P(StrongBeatTest, FieldNineOfRecordOneGivesTheStrongBeats) {
    t.app.score.StrongBeatEighths = 7;
    const QString signature =
        QStringLiteral("10¤3¤4¤0000000¤¤¤¤¤¤") + GetParam().field + QStringLiteral("¤0¤¤¤¤¤¤");
    OpenScore(FilesScopeOf(t.app),
              WriteScore(QStringLiteral("b.bsl"), ScoreFileText({kDefaultPropertiesRecord, signature})),
              false);
    EXPECT_EQ(t.app.score.StrongBeatEighths, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Fields, StrongBeatTest,
                         testing::Values(StrongBeatCase{"Empty", QString(), 2},
                                         StrongBeatCase{"Three", QStringLiteral("3"), 3},
                                         StrongBeatCase{"Thirty", QStringLiteral("30"), 30},
                                         StrongBeatCase{"NotANumber", QStringLiteral("abc"), 2}),
                         [](const testing::TestParamInfo<StrongBeatCase>& info) {
                             return std::string(info.param.name);
                         });

struct TempoCase {
    const char* name;
    QString properties;
    int16_t tempo;
    int16_t beatWidth;
    std::vector<QString> messages;
};

class TempoSpacingTest : public ScoreFileTest, public testing::WithParamInterface<TempoCase> {};

TEST_P(TempoSpacingTest, PropertiesGiveTempoAndSpacing) {
    const TempoCase& c = GetParam();
    OpenScore(FilesScopeOf(t.app),
              WriteScore(QStringLiteral("t.bsl"), ScoreFileText({c.properties, kDefaultSignatureRecord})),
              false);
    EXPECT_EQ(t.app.score.Tempo, c.tempo);
    EXPECT_EQ(t.app.score.BeatWidth, c.beatWidth);
    EXPECT_EQ(t.prompts.Texts(), c.messages);
    EXPECT_EQ(t.view.tempoLabel, QString::number(c.tempo));
}

const QString kTempoMessage = QStringLiteral(
    "Une erreur s'est produite dans la fonction ExtractPropriété(5). Cause: Tempo incorrect. Pour corriger "
    "l'erreur rendez-vous dans le menu partition / propriétés.");

INSTANTIATE_TEST_SUITE_P(
    Properties, TempoSpacingTest,
    testing::Values(TempoCase{"Given", QStringLiteral("T¤A¤¤¤¤90¤200¤"), 90, 200, {}},
                    TempoCase{"EmptyFields", QStringLiteral("T¤A¤¤¤¤¤¤"), 120, 150, {}},
                    TempoCase{"NewScore", kDefaultPropertiesRecord, 120, 150, {}},
                    TempoCase{"NotNumbers", QStringLiteral("T¤A¤¤¤¤vite¤large¤"), 120, 150, {}},
                    TempoCase{"SpacingMissing", QStringLiteral("T¤A¤¤¤¤100¤"), 100, 150, {}},
                    TempoCase{"TempoMissing", QStringLiteral("T¤A¤"), -1, 150, {kTempoMessage}}),
    [](const testing::TestParamInfo<TempoCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

TEST_F(ScoreFileTest, PlainTextFileIsReadAsItsOwnText) {
    const QString text = ScoreFileText({QStringLiteral("Texte é¤A¤¤¤¤72¤¤"), kDefaultSignatureRecord});
    const QString path = t.WriteFile(QStringLiteral("plain.bsl"), text.toUtf8());
    OpenScore(FilesScopeOf(t.app), path, false);
    EXPECT_TRUE(t.prompts.Asked().empty());
    EXPECT_EQ(t.app.score.Partition[0], QStringLiteral("Texte é¤A¤¤¤¤72¤¤"));
    EXPECT_EQ(t.app.score.Tempo, 72);
}

TEST_F(ScoreFileTest, SignatureWithoutKeyOrStrongBeatFieldsReadsAsNoKeyAndTwoEighths) {
    const QString path = WriteScore(QStringLiteral("sig.bsl"),
                                    ScoreFileText({kDefaultPropertiesRecord, QStringLiteral("10¤4¤4¤")}));
    OpenScore(FilesScopeOf(t.app), path, false);
    // The failed field reads are journal lines only.
    EXPECT_TRUE(t.prompts.Asked().empty());
    EXPECT_EQ(t.app.score.KeySharps, (std::array<bool, 8>{}));
    EXPECT_EQ(t.app.score.KeyFlats, (std::array<bool, 8>{}));
    EXPECT_EQ(t.app.score.StrongBeatEighths, 2);
    EXPECT_EQ(t.app.errors.Journal().count(QStringLiteral("* Brisalto - ")), 2);
}

} // namespace
