// The delivered model "Richter en C.hm2" is what the wizard builds from the delivered Richter tuning.
#include "models/model.h"
#include "platform/rich_text.h"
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
        QFile out(QStringLiteral("Richter en C.hm2"));
        if (out.open(QIODevice::WriteOnly))
            out.write(expected);
        ADD_FAILURE()
            << "data/Modèles/Richter en C.hm2 differs; the wizard's model is written beside the test";
    }
    EXPECT_TRUE(ModelFileText(built.model).startsWith(QString::fromUtf8("Richter¤C¤10¤")));
}

} // namespace
