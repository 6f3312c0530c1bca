// Tests of Brisforge's commands through scripted prompts, dialogs and chooser.
#include "brisforge/forge_commands.h"

#include "brisforge/fake_forge_services.h"
#include "brisforge/tuning_file.h"
#include "platform/rich_text.h"

#include "brisforge/qstring_printer.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace brisforge;

namespace {

const QString kSep = QString(QChar(0x00A4));

class ForgeCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(dir.path()).mkpath("Modèles"));
        sample.Set(1, NoteS, 1);
        sample.Set(1, NoteA, 3);
        sample.Set(1, NoteAb, 2);
        sample.Set(10, NoteSbb, 11);
    }
    QString Tuning(const QString& name) const { return dir.path() + "/Modèles/" + name; }
    QString Text(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? ReadRichText(file.readAll()) : QString("<absent>");
    }

    QTemporaryDir dir;
    TuningValues sample;
    ForgeState state;
};

TEST_F(ForgeCommandsTest, NewTableSavedAtOnceHolds150Zeros) {
    ForgeFixtureServices fixture(dir.path());
    state.TuningTable = sample;
    NewTuning(state);
    fixture.dialogs.saveAnswer = Tuning("Vide.md");
    SaveTuningCommand(state, fixture.services, "Vide");
    EXPECT_TRUE(fixture.prompts.shown.empty());
    QString zeros;
    for (int i = 0; i < 150; ++i) {
        zeros += "0" + kSep;
    }
    EXPECT_EQ(Text(Tuning("Vide.md")), zeros);
}

TEST_F(ForgeCommandsTest, SaveAsksInTheTuningFolderWithItsFilter) {
    ForgeFixtureServices fixture(dir.path());
    fixture.dialogs.saveAnswer = Tuning("Essai.md");
    state.TuningTable = sample;
    SaveTuningCommand(state, fixture.services, "Essai");
    ASSERT_EQ(fixture.dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(fixture.dialogs.saveRequests[0].filter, "Fichier modèles d'accordage (*.md)|*.md");
    EXPECT_EQ(fixture.dialogs.saveRequests[0].initialFolder, dir.path() + "/Modèles");
    TuningValues read;
    ASSERT_TRUE(ReadTuningFile(Tuning("Essai.md"), read));
    EXPECT_EQ(read, sample);
}

TEST_F(ForgeCommandsTest, SaveWithoutANameOnlyWarns) {
    ForgeFixtureServices fixture(dir.path());
    fixture.dialogs.saveAnswer = Tuning("Essai.md");
    SaveTuningCommand(state, fixture.services, "");
    EXPECT_TRUE(fixture.dialogs.saveRequests.empty());
    EXPECT_FALSE(QFile::exists(Tuning("Essai.md")));
    ASSERT_EQ(fixture.prompts.shown.size(), 1u);
    EXPECT_EQ(fixture.prompts.shown[0].text, "Vous devez donner un nom au nouveau modèle !");
    EXPECT_EQ(fixture.prompts.shown[0].icon, PromptIcon::Warning);
}

TEST_F(ForgeCommandsTest, CancelledSaveDialogWritesNothing) {
    ForgeFixtureServices fixture(dir.path());
    EXPECT_FALSE(SaveTuning(sample, fixture.services));
    EXPECT_TRUE(fixture.prompts.shown.empty());
    EXPECT_TRUE(QDir(dir.path() + "/Modèles").isEmpty());
}

TEST_F(ForgeCommandsTest, ExistingFileIsReplacedOnlyOnYes) {
    ForgeFixtureServices fixture(dir.path());
    const QString path = Tuning("Richter.md");
    ASSERT_TRUE(WriteTuningFile(DefaultFileWriter(), path, TuningValues()));
    fixture.dialogs.saveAnswer = path;

    fixture.prompts.answers = {AnswerNo};
    EXPECT_FALSE(SaveTuning(sample, fixture.services));
    TuningValues read;
    ASSERT_TRUE(ReadTuningFile(path, read));
    EXPECT_EQ(read, TuningValues());

    fixture.prompts.answers = {AnswerYes};
    EXPECT_TRUE(SaveTuning(sample, fixture.services));
    ASSERT_TRUE(ReadTuningFile(path, read));
    EXPECT_EQ(read, sample);
    ASSERT_EQ(fixture.prompts.shown.size(), 2u);
    EXPECT_EQ(fixture.prompts.shown[1].text,
              "Le fichier " + path + " existe déja. Voulez-vous le remplacer ?");
}

// The name typed in the save dialog gets ".md" unless it ends so already: the wizard lists only those.
struct SavedNameCase {
    const char* name;
    const char* typed;
    const char* written;
};

class ForgeSavedName : public ForgeCommandsTest, public testing::WithParamInterface<SavedNameCase> {};

TEST_P(ForgeSavedName, IsATuningFileName) {
    ForgeFixtureServices fixture(dir.path());
    fixture.dialogs.saveAnswer = Tuning(GetParam().typed);
    EXPECT_TRUE(SaveTuning(sample, fixture.services));
    TuningValues read;
    ASSERT_TRUE(ReadTuningFile(Tuning(GetParam().written), read));
    EXPECT_EQ(read, sample);
    EXPECT_EQ(QDir(dir.path() + "/Modèles").entryList(QDir::Files), QStringList{GetParam().written});
}

TEST_P(ForgeSavedName, AsksBeforeReplacingTheFileWritten) {
    ForgeFixtureServices fixture(dir.path());
    ASSERT_TRUE(WriteTuningFile(DefaultFileWriter(), Tuning(GetParam().written), TuningValues()));
    fixture.dialogs.saveAnswer = Tuning(GetParam().typed);
    fixture.prompts.answers = {AnswerNo};
    EXPECT_FALSE(SaveTuning(sample, fixture.services));
    ASSERT_EQ(fixture.prompts.shown.size(), 1u);
    EXPECT_EQ(fixture.prompts.shown[0].text,
              "Le fichier " + Tuning(GetParam().written) + " existe déja. Voulez-vous le remplacer ?");
}

INSTANTIATE_TEST_SUITE_P(Names, ForgeSavedName,
                         testing::Values(SavedNameCase{"Bare", "Blues", "Blues.md"},
                                         SavedNameCase{"LowerCase", "Blues.md", "Blues.md"},
                                         SavedNameCase{"UpperCase", "Blues.MD", "Blues.MD"},
                                         SavedNameCase{"OtherExtension", "Blues.txt", "Blues.txt.md"},
                                         SavedNameCase{"DotInTheName", "Paddy.Richter", "Paddy.Richter.md"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ForgeCommandsTest, FailedWriteShowsTheMessageAndKeepsTheOldFile) {
    FailingFileWriter failing;
    ForgeFixtureServices fixture(dir.path(), failing);
    const QString path = Tuning("Nouveau.md");
    fixture.dialogs.saveAnswer = path;
    EXPECT_FALSE(SaveTuning(sample, fixture.services));
    ASSERT_EQ(fixture.prompts.shown.size(), 1u);
    EXPECT_EQ(fixture.prompts.shown[0].text, "Impossible d'enregistrer le modèle d'accordage !");
    EXPECT_EQ(fixture.prompts.shown[0].icon, PromptIcon::Error);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(ForgeCommandsTest, OpenLoadsTheChosenFileAndNamesIt) {
    ForgeFixtureServices fixture(dir.path());
    ASSERT_TRUE(WriteTuningFile(DefaultFileWriter(), Tuning("Country.md"), sample));
    fixture.dialogs.openAnswer = Tuning("Country.md");
    EXPECT_EQ(OpenTuning(state, fixture.services), "Country.md");
    EXPECT_EQ(state.TuningTable, sample);
    ASSERT_EQ(fixture.dialogs.openRequests.size(), 1u);
    EXPECT_EQ(fixture.dialogs.openRequests[0].filter, "Fichier modèles Brisalto (*.md)|*.md");
    EXPECT_EQ(fixture.dialogs.openRequests[0].initialFolder, dir.path() + "/Modèles");
}

TEST_F(ForgeCommandsTest, CancelledOpenKeepsTheTable) {
    ForgeFixtureServices fixture(dir.path());
    state.TuningTable = sample;
    EXPECT_EQ(OpenTuning(state, fixture.services), "");
    EXPECT_EQ(state.TuningTable, sample);
}

TEST_F(ForgeCommandsTest, EditStoresTheChosenNoteForC) {
    ScriptedNoteChooser chooser;
    chooser.answer = "G";
    EditTuningNote(state, chooser, "G", 4, NoteA);
    EXPECT_EQ(state.TuningTable.At(4, NoteA), 1);
    EXPECT_EQ(state.ChosenNoteText, "G");
    chooser.answer = "";
    state.TuningTable.Set(4, NoteS, 8);
    EditTuningNote(state, chooser, "C", 4, NoteS);
    EXPECT_EQ(state.TuningTable.At(4, NoteS), 0);
    EXPECT_EQ(state.TuningTable.At(4, NoteA), 1);
    EXPECT_EQ(chooser.asked, 2);
}

TEST_F(ForgeCommandsTest, CommandLineOpensATuningInEitherForm) {
    const QString path = Tuning("Paddy Richter.md");
    ASSERT_TRUE(WriteTuningFile(DefaultFileWriter(), path, sample));
    for (const QStringList& arguments : {QStringList{'"' + path + '"'}, QStringList{path}}) {
        ForgeFixtureServices fixture(dir.path());
        ForgeState opened;
        EXPECT_EQ(OpenFromCommandLine(opened, fixture.services, arguments), "Paddy Richter.md");
        EXPECT_EQ(opened.TuningTable, sample);
        EXPECT_TRUE(fixture.prompts.shown.empty());
    }
}

TEST_F(ForgeCommandsTest, CommandLineRefusesAnotherExtension) {
    ForgeFixtureServices fixture(dir.path());
    state.TuningTable = sample;
    EXPECT_EQ(OpenFromCommandLine(state, fixture.services, {"\"/tmp/Richter.hm2\""}), "");
    ASSERT_EQ(fixture.prompts.shown.size(), 1u);
    EXPECT_EQ(fixture.prompts.shown[0].text,
              "Le fichier /tmp/Richter.hm2 n'est pas un fichier de modèle Brisalto valide !");
    EXPECT_EQ(fixture.prompts.shown[0].icon, PromptIcon::Error);
    EXPECT_EQ(state.TuningTable, sample);
}

TEST_F(ForgeCommandsTest, CommandLineWithAMissingTuningShowsTheOpenMessage) {
    ForgeFixtureServices fixture(dir.path());
    EXPECT_EQ(OpenFromCommandLine(state, fixture.services, {Tuning("Absent.md")}), "Absent.md");
    ASSERT_EQ(fixture.prompts.shown.size(), 1u);
    EXPECT_EQ(fixture.prompts.shown[0].text, "Impossible d'ouvrir le modèle d'accordage !");
}

TEST_F(ForgeCommandsTest, EmptyCommandLineDoesNothing) {
    ForgeFixtureServices fixture(dir.path());
    EXPECT_EQ(OpenFromCommandLine(state, fixture.services, {}), "");
    EXPECT_TRUE(fixture.prompts.shown.empty());
}

} // namespace
