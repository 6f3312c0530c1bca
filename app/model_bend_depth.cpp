// Bend depths measured on the harmonica model.
#include "app/model_bend_depth.h"

#include "core/score.h"
#include "models/model_state.h"
#include "output/text_tab/tab_pitch.h"

int ModelBendDepth::Semitones(const QString& holes, int breath, int pitch) const {
    // The measure goes through auto-note; a redraw leaves its results as the editor had them.
    const int16_t position = model_.AutoNotePosition;
    const int16_t noteBreath = model_.AutoNoteBreath;
    const int16_t accidental = model_.AutoNoteAccidental;
    const int depth = BendDepth(model_, TabKey{score_.KeySharps, score_.KeyFlats}, holes, breath, pitch);
    model_.AutoNotePosition = position;
    model_.AutoNoteBreath = noteBreath;
    model_.AutoNoteAccidental = accidental;
    return depth;
}
