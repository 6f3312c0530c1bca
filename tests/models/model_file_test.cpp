// The model file: field positions, short and malformed files, missing files and the open and save dialogs.
#include "app/models_scope_of.h"
#include "model_fixture.h"
#include "models/model.h"
#include "models/model_status.h"
#include "platform/rich_text.h"
#include "support/case_name.h"
#include "support/faulty_file_writer.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace {

const QChar kSep(u'\u00A4');

QStringList FieldsOf(const QString& text) {
    QStringList fields = text.split(kSep);
    fields.removeLast(); // after the last "¤"
    return fields;
}

struct CellPosition {
    int note, row, field, fileField;
};

class CellPositionTest : public ::testing::TestWithParam<CellPosition> {};

TEST_P(CellPositionTest, CellIsWrittenAtItsField) {
    const CellPosition c = GetParam();
    EXPECT_EQ(ModelFileField(c.note, c.row, c.field), c.fileField);
    ModelState model;
    model.ModelTable[c.field][c.row][c.note] = QStringLiteral("x");
    const QStringList fields = FieldsOf(ModelFileText(model));
    ASSERT_EQ(fields.size(), kModelFileFields);
    EXPECT_EQ(fields.indexOf(QStringLiteral("x")) + 1, c.fileField);
    EXPECT_EQ(fields.count(QStringLiteral("x")), 1);
}

INSTANTIATE_TEST_SUITE_P(Positions, CellPositionTest,
                         ::testing::Values(CellPosition{0, 1, 1, 4}, CellPosition{0, 1, 3, 6},
                                           CellPosition{0, 2, 1, 7}, CellPosition{0, 3, 3, 12},
                                           CellPosition{1, 1, 1, 13}, CellPosition{2, 1, 1, 22},
                                           CellPosition{2, 1, 2, 23}, CellPosition{16, 3, 3, 156}),
                         [](const testing::TestParamInfo<CellPositionTest::ParamType>& info) {
                             return "Note" + CaseNumber(info.param.note) + "_Row" +
                                    CaseNumber(info.param.row) + "_Field" + CaseNumber(info.param.field);
                         });

TEST(ModelFileText, HeadFieldsThenCellsWithZeroAndEmptyKeptApart) {
    ModelState model;
    model.ModelName = QStringLiteral("Richter");
    model.ModelKey = QStringLiteral("Ab");
    model.ModelHoles = 10;
    model.ModelTable[kBendField][1][0] = QStringLiteral("0");
    const QStringList fields = FieldsOf(ModelFileText(model));
    ASSERT_EQ(fields.size(), 156);
    EXPECT_EQ(fields[0], QStringLiteral("Richter"));
    EXPECT_EQ(fields[1], QStringLiteral("Ab"));
    EXPECT_EQ(fields[2], QStringLiteral("10"));
    EXPECT_EQ(fields[5], QStringLiteral("0"));
    for (int k = 3; k < 156; ++k) {
        if (k != 5) {
            EXPECT_TRUE(fields[k].isEmpty()) << "field " << k + 1;
        }
    }
}

TEST(ModelFileText, NoteIndex17IsNotSaved) {
    ModelState model;
    model.ModelTable[kHolesField][1][17] = QStringLiteral("10");
    EXPECT_FALSE(ModelFileText(model).contains(QStringLiteral("10")));
}

TEST(ReadModelText, ReadsEveryFieldAndIgnoresTextAfter156) {
    ModelState model;
    ModelState written;
    written.ModelName = QStringLiteral("Nom");
    written.ModelKey = QStringLiteral("C");
    written.ModelHoles = 12;
    for (int note = 0; note < 17; ++note)
        for (int row = 1; row <= 3; ++row)
            for (int field = 1; field <= 3; ++field)
                written.ModelTable[field][row][note] = QString::number(ModelFileField(note, row, field));
    ASSERT_TRUE(ReadModelText(model, ModelFileText(written) + QStringLiteral("extra¤more")));
    EXPECT_EQ(model.ModelName, QStringLiteral("Nom"));
    EXPECT_EQ(model.ModelKey, QStringLiteral("C"));
    EXPECT_EQ(model.ModelHoles, 12);
    EXPECT_EQ(model.ModelTable, written.ModelTable);
}

TEST(ReadModelText, ShortTextKeepsWhatWasReadAndTheRestAsItWas) {
    ModelState model;
    for (int note = 0; note < 17; ++note)
        model.ModelTable[kHolesField][1][note] = QStringLiteral("old");
    // 100 fields: the head and the cells of fields 4..100 come from the text.
    QString text = QStringLiteral("Nom¤G¤10¤") + NumberedFields(97);
    EXPECT_FALSE(ReadModelText(model, text));
    EXPECT_EQ(model.ModelName, QStringLiteral("Nom"));
    EXPECT_EQ(model.ModelKey, QStringLiteral("G"));
    EXPECT_EQ(model.ModelHoles, 10);
    // Field 4 is the holes of note 0, row 1; field 94 the holes of note 10, row 1; field 103 note 11.
    EXPECT_EQ(model.ModelTable[kHolesField][1][0], QStringLiteral("f1"));
    EXPECT_EQ(model.ModelTable[kHolesField][1][10], QStringLiteral("f91"));
    EXPECT_EQ(model.ModelTable[kHolesField][1][11], QStringLiteral("old"));
}

TEST(ReadModelText, UnclosedLastFieldIsAFault) {
    ModelState model;
    QString text = ModelFileText(model);
    text.chop(1);
    EXPECT_FALSE(ReadModelText(model, text));
}

TEST(ReadModelText, HoleCountThatIsNoNumberStopsAfterTheKey) {
    ModelState model;
    model.ModelHoles = 7;
    model.ModelTable[kHolesField][1][0] = QStringLiteral("old");
    QString text = QStringLiteral("Nom¤C¤dix¤") + NumberedFields(153);
    EXPECT_FALSE(ReadModelText(model, text));
    EXPECT_EQ(model.ModelKey, QStringLiteral("C"));
    EXPECT_EQ(model.ModelHoles, 7);
    EXPECT_EQ(model.ModelTable[kHolesField][1][0], QStringLiteral("old"));
}

TEST(ClearModel, EmptiesEveryCellButKeepsNameKeyAndHoles) {
    ModelState model;
    model.ModelName = QStringLiteral("n");
    model.ModelKey = QStringLiteral("k");
    model.ModelHoles = 10;
    model.ModelTable[0][0][20] = QStringLiteral("a");
    model.ModelTable[3][3][17] = QStringLiteral("b");
    ClearModel(model);
    EXPECT_EQ(model.ModelTable, ModelCells{});
    EXPECT_EQ(model.ModelName, QStringLiteral("n"));
    EXPECT_EQ(model.ModelKey, QStringLiteral("k"));
    EXPECT_EQ(model.ModelHoles, 10);
}

class LoadModelTest : public ::testing::Test {
protected:
    TestApp t;
    const std::vector<AskedPrompt>& Boxes() { return t.prompts.Asked(); }
};

TEST_F(LoadModelTest, WrittenFileLoadsBack) {
    ModelState& model = t.app.model;
    model.ModelName = QStringLiteral("Marine Band");
    model.ModelKey = QStringLiteral("Ab");
    model.ModelHoles = 10;
    SetCell(model, 9, 1, QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("0"));
    SetCell(model, 8, 2, QStringLiteral("3-4"), QStringLiteral("2"), QStringLiteral("1"));
    const QString path = t.Path(QStringLiteral("m.hm2"));
    ASSERT_TRUE(WriteModelFile(DefaultFileWriter(), path, ModelFileText(model)).isEmpty());
    const ModelState saved = model;
    ClearModel(model);
    model.ModelName.clear();
    LoadModel(ModelLoadScopeOf(t.app), path);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(model.ModelTable, saved.ModelTable);
    EXPECT_EQ(model.ModelName, QStringLiteral("Marine Band"));
    EXPECT_TRUE(ReadRichText(t.ReadFile(path)).startsWith(QStringLiteral("Marine Band¤Ab¤10¤")));
}

struct MissingCase {
    bool interactive;
    int code;
    QString messageStart;
};

class MissingModelTest : public ::testing::TestWithParam<MissingCase> {};

TEST_P(MissingModelTest, MissingFileReportsByInteractiveAndLeavesTheModel) {
    TestApp t;
    t.app.core.Interactive = GetParam().interactive;
    t.app.model.ModelName = QStringLiteral("kept");
    t.app.model.ModelTable[kHolesField][1][3] = QStringLiteral("5");
    const QString path = t.Path(QStringLiteral("absent.hm2"));
    LoadModel(ModelLoadScopeOf(t.app), path);
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].title,
              QStringLiteral("Brisalto - Erreur #") + QString::number(GetParam().code));
    EXPECT_TRUE(t.prompts.Asked()[0].text.startsWith(GetParam().messageStart + path))
        << t.prompts.Asked()[0].text.toStdString();
    EXPECT_EQ(t.app.model.ModelName, QStringLiteral("kept"));
    EXPECT_EQ(t.app.model.ModelTable[kHolesField][1][3], QStringLiteral("5"));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, MissingModelTest,
    ::testing::Values(
        MissingCase{true, 16, QStringLiteral("Impossible d'ouvrir le fichier ")},
        MissingCase{false, 18,
                    QStringLiteral("Impossible de trouver le modèle d'harmonica utilisé précèdement : ")}),
    [](const testing::TestParamInfo<MissingModelTest::ParamType>& info) {
        return std::string(info.param.interactive ? "Interactive" : "Quiet") + "_Code" +
               CaseNumber(info.param.code);
    });

TEST_F(LoadModelTest, OpenDialogAsksInTheModelFolderAndStoresSetting17) {
    ModelState other;
    other.ModelName = QStringLiteral("Lee Oskar");
    const QString path = t.WriteFile(QStringLiteral("lee.hm2"), WriteRichText(ModelFileText(other)));
    t.fileDialogs.openAnswers = {path};
    EXPECT_TRUE(OpenModelFromDialog(ModelOpenScopeOf(t.app)));
    ASSERT_EQ(t.fileDialogs.openRequests.size(), 1u);
    const FileDialogRequest& request = t.fileDialogs.openRequests[0];
    EXPECT_EQ(request.title, QStringLiteral("Ouvrir un modèle"));
    EXPECT_EQ(request.filter, QStringLiteral("Fichiers modèles(*.hm2)|*.hm2"));
    EXPECT_EQ(request.initialFolder, t.Path(QStringLiteral("Modèles/")));
    EXPECT_TRUE(request.fileName.isEmpty());
    EXPECT_EQ(t.app.model.ModelName, QStringLiteral("Lee Oskar"));
    EXPECT_EQ(t.app.settings->ExtractParamètre(LastModel).ToText(), path);
}

// A file refused with code 19 leaves the model in use whole: its cells, name, key and hole count, the
// status bar naming it, and setting 17 on its file.
struct RejectedCase {
    const char* name;
    QString text;
};

class RejectedModelTest : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(RejectedModelTest, LeavesThePreviousModelWhole) {
    TestApp t;
    ModelState previous;
    previous.ModelName = QStringLiteral("Marine Band");
    previous.ModelKey = QStringLiteral("C");
    previous.ModelHoles = 10;
    SetCell(previous, 9, 1, QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("0"));
    SetCell(previous, 16, 3, QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("1"));
    const QString kept = t.WriteFile(QStringLiteral("marine.hm2"), WriteRichText(ModelFileText(previous)));
    t.fileDialogs.openAnswers = {kept};
    ASSERT_TRUE(OpenModelFromDialog(ModelOpenScopeOf(t.app)));
    const ModelState loaded = t.app.model;
    const QString path = t.WriteFile(QStringLiteral("bad.hm2"), WriteRichText(GetParam().text));
    t.fileDialogs.openAnswers = {path};
    OpenModelFromDialog(ModelOpenScopeOf(t.app));
    ASSERT_EQ(t.prompts.Asked().size(), 1u);
    EXPECT_EQ(t.prompts.Asked()[0].title, QStringLiteral("Brisalto - Erreur #19"));
    EXPECT_EQ(t.prompts.Asked()[0].text, QStringLiteral("Format incorect ! Ouverture du modèle annulée."));
    EXPECT_EQ(t.app.model.ModelTable, loaded.ModelTable);
    EXPECT_EQ(t.app.model.ModelName, QStringLiteral("Marine Band"));
    EXPECT_EQ(t.app.model.ModelKey, QStringLiteral("C"));
    EXPECT_EQ(t.app.model.ModelHoles, 10);
    EXPECT_EQ(ModelStatusText(t.app.model), QStringLiteral("Modèle : Marine Band (C)"));
    EXPECT_EQ(t.app.settings->ExtractParamètre(LastModel).ToText(), kept);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RejectedModelTest,
    ::testing::Values(RejectedCase{"Short", QStringLiteral("TRONQUE¤D¤10¤4¤1¤")},
                      RejectedCase{"TwoFields", QStringLiteral("x¤y¤")},
                      RejectedCase{"HolesNoNumber", QStringLiteral("Nom¤C¤dix¤") + NumberedFields(153)},
                      RejectedCase{"LastFieldOpen", QStringLiteral("Nom¤C¤10¤") + NumberedFields(152) +
                                                        QStringLiteral("f153")}),
    [](const testing::TestParamInfo<RejectedCase>& info) { return std::string(info.param.name); });

TEST_F(LoadModelTest, CancelledOpenLeavesTheModelAndSetsSaveCancelled) {
    const QString before = t.app.settings->ExtractParamètre(LastModel).ToText();
    t.app.model.ModelTable[kHolesField][1][0] = QStringLiteral("1");
    EXPECT_FALSE(OpenModelFromDialog(ModelOpenScopeOf(t.app)));
    EXPECT_TRUE(t.app.core.SaveCancelled);
    EXPECT_EQ(t.app.model.ModelTable[kHolesField][1][0], QStringLiteral("1"));
    EXPECT_EQ(t.app.settings->ExtractParamètre(LastModel).ToText(), before);
}

TEST_F(LoadModelTest, SaveDialogWritesTheTextAndLeavesSetting17) {
    const QString before = t.app.settings->ExtractParamètre(LastModel).ToText();
    const QString path = t.Path(QStringLiteral("saved.hm2"));
    t.fileDialogs.saveAnswers = {path};
    EXPECT_TRUE(SaveModelFromDialog(ModelSaveScopeOf(t.app), QStringLiteral("n¤k¤10¤")));
    EXPECT_EQ(ReadRichText(t.ReadFile(path)), QStringLiteral("n¤k¤10¤"));
    EXPECT_EQ(t.fileDialogs.saveRequests.at(0).title, QStringLiteral("Enregistrer"));
    EXPECT_EQ(t.app.settings->ExtractParamètre(LastModel).ToText(), before);
}

TEST_F(LoadModelTest, FailedSaveShowsTheMessageAndKeepsTheOldFile) {
    const QString path = t.WriteFile(QStringLiteral("old.hm2"), QByteArrayLiteral("previous"));
    FaultyFileWriter writer(FaultyFileWriter::Fault::AtCommit);
    t.app.fileWriter.Wire(writer);
    t.fileDialogs.saveAnswers = {path};
    EXPECT_FALSE(SaveModelFromDialog(ModelSaveScopeOf(t.app), QStringLiteral("n¤k¤10¤")));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text,
              QStringLiteral("Impossible d'enregistrer le document. Vérifiez que le disque n'est "
                             "pas plein ou protéger en écriture."));
    // The plain box of the model window: the program's name, the error icon, one button.
    EXPECT_EQ(Boxes()[0].title, QStringLiteral("Brisalto"));
    EXPECT_EQ(Boxes()[0].icon, PromptIcon::Error);
    EXPECT_EQ(Boxes()[0].buttons, PromptButtons::Ok);
    EXPECT_EQ(t.ReadFile(path), QByteArrayLiteral("previous"));
}

TEST_F(LoadModelTest, DeliveredRichterModelLoadsWhole) {
    LoadModel(ModelLoadScopeOf(t.app), QStringLiteral(BRIS_SOURCE_DIR "/data/Modèles/Richter en C.hm2"));
    EXPECT_TRUE(Boxes().empty());
    // The "Do" in the staff (position 9, index 9) is hole 4 blown on a Richter in C.
    EXPECT_EQ(t.app.model.ModelTable[kHolesField][1][9], QStringLiteral("4"));
    EXPECT_EQ(t.app.model.ModelTable[kBreathField][1][9], QStringLiteral("1"));
}

} // namespace
