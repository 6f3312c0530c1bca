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

void ReadKeySignature(ScoreState& score) {
    const QString& record = score.Partition[1];
    if (record.isEmpty()) {
        return;
    }
    const RecordFields fields(record, RecordReach::Split);
    const QStringView digits = fields.View(SignatureField::Key);
    score.KeySharps.fill(false);
    score.KeyFlats.fill(false);
    for (qsizetype j = 1; j <= 7 && j <= digits.size(); ++j) {
        score.KeySharps[j] = digits[j - 1] == u'1';
        score.KeyFlats[j] = digits[j - 1] == u'2';
    }
}
