// The delivered model "Richter en C.hm2" is what the wizard builds from the delivered Richter tuning.
#include "core/errors.h"
#include "models/model.h"
#include "platform/rich_text.h"
#include "support/build_folders.h"
#include "wizard_test_support.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(WizardDeliveredModel, RichterInCIsTheWizardsModel) {
    FakePrompts prompts;
    // Richter, key C, ten holes, the "Do" of staff position 9 on hole 4 blown.
    const BuiltModel built = BuildDeliveredModel("Richter", "C", 9, "4 soufflé", prompts);
    ASSERT_TRUE(built.built);
    const QByteArray expected = WriteRichText(ModelFileText(built.model));
    QFile delivered(DeliveredModelsFolder() + QStringLiteral("Richter en C.hm2"));
    const QByteArray actual = delivered.open(QIODevice::ReadOnly) ? delivered.readAll() : QByteArray();
    if (actual != expected) {
        const QString actualPath = BuiltProgramFolder() + QStringLiteral("/../Richter en C.actual.hm2");
        QFile out(actualPath);
        if (out.open(QIODevice::WriteOnly))
            out.write(expected);
        ADD_FAILURE() << "data/Modèles/Richter en C.hm2 differs from the wizard's model, written to "
                      << actualPath.toStdString();
    }
    EXPECT_TRUE(ModelFileText(built.model).startsWith(QString::fromUtf8("Richter¤C¤10¤")));
}

TEST(WizardDeliveredModel, ModelReaderLoadsEveryCellBack) {
    FakePrompts prompts;
    const BuiltModel built = BuildDeliveredModel("Richter", "C", 9, "4 soufflé", prompts);
    ErrorReporter errors(prompts);
    ModelState loaded;
    LoadModel(loaded, DeliveredModelsFolder() + QStringLiteral("Richter en C.hm2"), true, errors);
    EXPECT_TRUE(errors.Journal().isEmpty());
    EXPECT_EQ(loaded.ModelName, "Richter");
    EXPECT_EQ(loaded.ModelKey, "C");
    EXPECT_EQ(loaded.ModelHoles, 10);
    for (int s = 0; s < kModelShownNotes; ++s)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(CellText(loaded, s, row), CellText(built.model, s, row))
                << "note " << s << " row " << row;
}

} // namespace
