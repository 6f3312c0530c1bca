// How deep a bend the tablature writes: the drawing asks the harmonica model through this seam.
#pragma once

#include <QString>

struct LayoutState;

// The semitones between the unbent note of a hole and the note written for its bend.
class BendDepthSource {
public:
    // `holes` blown (breath 1) or drawn (2) and bent down to note number `pitch`: at least 1.
    virtual int Semitones(const QString& holes, int breath, int pitch) const = 0;

protected:
    ~BendDepthSource() = default;
};

// No model to ask: every bend a half step, as the circle showed it before the depth was known.
class NoBendDepth final : public BendDepthSource {
public:
    int Semitones(const QString&, int, int) const override { return 1; }
};
inline const NoBendDepth kNoBendDepth;

// The depth of the bend of record `index`, written at staff position `position` with the accidentals the
// layout found in force there.
int BendSemitonesOf(const BendDepthSource& bends, const LayoutState& layout, int index, const QString& holes,
                    int breath, int position);
// The same for a note written at `position` with alteration `alter` (-1, 0, +1).
int BendSemitonesAt(const BendDepthSource& bends, const QString& holes, int breath, int position, int alter);
// The players' marks of a bend that deep: one "'" a semitone.
QString BendMarks(int semitones);
