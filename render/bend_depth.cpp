// The depth of a record's bend and its marks.
#include "render/bend_depth.h"

#include "core/staff_pitch.h"
#include "render/layout_accidentals.h"

#include <algorithm>

int BendSemitonesOf(const BendDepthSource& bends, const LayoutState& layout, int index, const QString& holes,
                    int breath, int position) {
    const int pitch = PitchOfPosition(position, AlterInForce(layout, index, position));
    return std::max(1, bends.Semitones(holes, breath, pitch));
}

QString BendMarks(int semitones) {
    return QString(std::max(0, semitones), QLatin1Char('\''));
}
