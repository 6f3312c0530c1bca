// The depth of a record's bend and its marks.
#include "render/bend_depth.h"

#include "core/staff_pitch.h"
#include "render/layout_accidentals.h"

#include <algorithm>

int BendSemitonesOf(const BendDepthSource& bends, const LayoutState& layout, int index, const QString& holes,
                    int breath, int position) {
    return BendSemitonesAt(bends, holes, breath, position, AlterInForce(layout, index, position));
}

int BendSemitonesAt(const BendDepthSource& bends, const QString& holes, int breath, int position, int alter) {
    return std::max(1, bends.Semitones(holes, breath, PitchOfPosition(position, alter)));
}

QString BendMarks(int semitones) {
    return QString(std::max(0, semitones), QLatin1Char('\''));
}
