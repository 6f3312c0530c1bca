// Reading the time signature out of record 1.
#include "core/signature_record.h"

#include "core/event_record.h"
#include "core/score.h"

void ReadTimeSignature(ScoreState& score) {
    const QString& record = score.Partition[1];
    if (record.isEmpty()) {
        return;
    }
    const RecordFields fields(record, RecordReach::Split);
    int16_t beats = 0;
    int16_t unit = 0;
    FieldToInt(fields.View(SignatureField::Beats), beats);
    FieldToInt(fields.View(SignatureField::Unit), unit);
    score.TimeSigBeats = beats;
    score.TimeSigUnit = unit;
}
