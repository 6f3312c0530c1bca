// A new score's two records, a layout for it and the delivered C Richter model: the set-up of the tests of
// what a score's tablature is read from and written to.
#pragma once

#include "core/errors.h"
#include "core/score.h"
#include "models/model.h"
#include "models/model_state.h"
#include "render/display_state.h"
#include "render/layout_state.h"
#include "support/fake_prompts.h"

#include <gtest/gtest.h>

inline const QString kDeliveredRichter = QStringLiteral(BRIS_SOURCE_DIR "/data/Modèles/Richter en C.hm2");

class DeliveredModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        score.Partition[0] = kDefaultPropertiesRecord;
        score.Partition[1] = kDefaultSignatureRecord;
        LoadModel(model, kDeliveredRichter, true, errors);
        ASSERT_TRUE(errors.Journal().isEmpty()) << errors.Journal().toStdString();
    }

    FakePrompts prompts;
    ErrorReporter errors{prompts};
    ModelState model;
    ScoreState score;
    LayoutState layout;
    DisplayState display;
};
