// The drawing's question of how deep a bend goes, answered from the harmonica model in memory.
#pragma once

#include "render/bend_depth.h"

struct ModelState;
struct ScoreState;

// Measures each bend on `model`: the semitones from the hole's unbent note (in the score's key) down to
// the written note. A model without the hole answers 1.
class ModelBendDepth final : public BendDepthSource {
public:
    ModelBendDepth(ModelState& model, const ScoreState& score) : model_(model), score_(score) {}
    int Semitones(const QString& holes, int breath, int pitch) const override;

private:
    ModelState& model_;
    const ScoreState& score_;
};
