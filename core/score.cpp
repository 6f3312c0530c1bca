// Field access on the records of Partition, new event slots and the key-signature letter ranks.
#include "core/score.h"

#include "core/errors.h"
#include "core/note_buffer.h"
#include "core/settings_source.h"

#include <algorithm>
#include <array>

namespace {

// A field longer than this is taken for a record without separators.
constexpr qsizetype kFieldReadLimit = 10001;
// Reading this character of a record stops its split: no record written is that long.
constexpr qsizetype kSplitReadLimit = 1000;
// Split entries start with this much room, so that later splits reuse it.
constexpr qsizetype kFieldCapacity = 16;

const QString kBrisalto = QStringLiteral("Brisalto");

enum class FieldRead { Ok, RecordEnded, TooLong };

struct FieldSpan {
    qsizetype begin = 0;
    qsizetype end = 0;
};

// Reads the field that starts at `pos` up to its separator, at most kFieldReadLimit characters; on success
// `pos` moves past the separator.
FieldRead ReadField(QStringView record, qsizetype& pos, FieldSpan& span) {
    const qsizetype available = record.size() - pos;
    const qsizetype stop = pos + std::min(available, kFieldReadLimit);
    // Fields are a few characters long: a plain scan beats a vectorised search here.
    const char16_t* chars = record.utf16();
    qsizetype i = pos;
    while (i < stop && chars[i] != kFieldSeparator) {
        ++i;
    }
    if (i == stop) {
        return available >= kFieldReadLimit ? FieldRead::TooLong : FieldRead::RecordEnded;
    }
    span = {pos, i};
    pos = i + 1;
    return FieldRead::Ok;
}

bool IsRecordIndex(const ScoreState& score, int index) {
    return index >= 0 && index < static_cast<int>(score.Partition.size());
}

// The journal-only report of the record readers, after a beep.
void ReportReaderFailure(ErrorReporter& errors, const QString& call, bool endless) {
    errors.Beep();
    errors.ReportError(
        0, kBrisalto,
        QStringLiteral("Une erreur s'est produite dans la fonction ") + call +
            (endless ? QStringLiteral("). Cause: boucle sans fin.") : QStringLiteral("). Cause inconnu.")));
}

QString ExtractNoteCall(int index, int field) {
    return QStringLiteral("ExtractNote(") + QString::number(index) + QStringLiteral(", ") +
           QString::number(field);
}

QString ExtractNoteAllCall(int index) {
    return QStringLiteral("ExtractNoteAll(") + QString::number(index) + QStringLiteral(", ");
}

// Copies a field into a split entry, reusing the entry's buffer when it owns one.
void AssignField(QString& entry, const char16_t* chars, qsizetype length) {
    if (!entry.isDetached() || entry.capacity() < length) {
        QString fresh;
        fresh.reserve(std::max(length, kFieldCapacity));
        entry = std::move(fresh);
    }
    if (entry.size() != length) {
        entry.resize(length);
    }
    std::copy(chars, chars + length, reinterpret_cast<char16_t*>(entry.data()));
}

// The cause named in the message when a property field is missing.
QString MissingPropertyDetail(int field) {
    switch (field) {
    case 0:
        return QStringLiteral("Titre incorrect.");
    case 1:
        return QStringLiteral("Auteur incorrect.");
    case 2:
        return QStringLiteral("Commentaires incorects.");
    case 3:
        return QStringLiteral("Harmonica utilisé incorrect.");
    case 5:
        return QStringLiteral("Tempo incorrect.");
    default:
        return QStringLiteral("inconnu.");
    }
}

constexpr int kSpacingField = 6;

LooseValue MissingProperty(int field, ErrorReporter& errors, SettingsSource& settings) {
    if (field == kSpacingField) {
        return settings.ExtractParamètre(DefaultBeatWidth);
    }
    errors.Beep();
    errors.ReportError(20, kBrisalto, QStringLiteral("Propriété incorrect."), MissingPropertyDetail(field),
                       field);
    return LooseValue::Number(-1);
}

LooseValue EndlessProperty(int field, ErrorReporter& errors) {
    errors.ReportError(20, kBrisalto,
                       QStringLiteral("Boucle sans fin dans la fonction ExtractPropriété(") +
                           QString::number(field) + u')',
                       QStringLiteral("Boucle sans fin."), field);
    return LooseValue::Number(-1);
}

void ClearSlotMembers(NoteBufferRecord& buffer) {
    buffer.Holes.clear();
    buffer.Breath = 0;
    buffer.Accidental = 0;
    buffer.Effect = 0;
    buffer.BarLine = 0;
    buffer.Chord.clear();
    buffer.Text.clear();
    buffer.Slur = false;
}

} // namespace

LooseValue ExtractNote(ScoreState& score, int index, int field, ErrorReporter& errors) {
    if (field == -1) {
        ExtractNoteAll(score, index, errors);
        return LooseValue::Number(0);
    }
    if (!IsRecordIndex(score, index) || field < 0) {
        ReportReaderFailure(errors, ExtractNoteCall(index, field), false);
        return LooseValue::Number(-1);
    }
    const QString& record = score.Partition[index];
    if (record.isEmpty()) {
        return LooseValue::Text(QString());
    }
    qsizetype pos = 0;
    FieldSpan span;
    for (int skipped = 0; skipped < field; ++skipped) {
        if (ReadField(record, pos, span) != FieldRead::Ok) {
            ReportReaderFailure(errors, ExtractNoteCall(index, field), true);
            return LooseValue::Number(-1);
        }
    }
    const qsizetype separator = record.indexOf(QChar(kFieldSeparator), pos);
    if (separator < 0) {
        ReportReaderFailure(errors, ExtractNoteCall(index, field), true);
        return LooseValue::Number(-1);
    }
    return LooseValue::Text(record.mid(pos, separator - pos));
}

void ExtractNoteAll(ScoreState& score, int index, ErrorReporter& errors) {
    if (!IsRecordIndex(score, index)) {
        ReportReaderFailure(errors, ExtractNoteAllCall(index), false);
        return;
    }
    const QString& record = score.Partition[index];
    if (record.isEmpty()) {
        return;
    }
    const char16_t* chars = reinterpret_cast<const char16_t*>(record.constData());
    const qsizetype scanned = std::min(record.size(), kSplitReadLimit - 1);
    // First the separator positions, without a branch per character, then one copy per field.
    std::array<int16_t, kSplitReadLimit> separators;
    int found = 0;
    for (qsizetype i = 0; i < scanned; ++i) {
        separators[found] = static_cast<int16_t>(i);
        found += chars[i] == kFieldSeparator ? 1 : 0;
    }
    // NOTE: fields past the capacity of NoteFields are dropped; no reader looks beyond field 25.
    const int filled = std::min(found, kNoteFieldCount);
    qsizetype fieldStart = 0;
    for (int entry = 0; entry < filled; ++entry) {
        AssignField(score.NoteFields[entry], chars + fieldStart, separators[entry] - fieldStart);
        fieldStart = separators[entry] + 1;
    }
    if (record.size() >= kSplitReadLimit) {
        ReportReaderFailure(errors, ExtractNoteAllCall(index), true);
    }
}

LooseValue ExtractPropriété(const ScoreState& score, int field, ErrorReporter& errors,
                            SettingsSource& settings) {
    const QString& record = score.Partition[0];
    if (record.isEmpty()) {
        return LooseValue::Text(QString());
    }
    if (field < 0) {
        return MissingProperty(field, errors, settings);
    }
    qsizetype pos = 0;
    FieldSpan span;
    for (int read = 0; read <= field; ++read) {
        switch (ReadField(record, pos, span)) {
        case FieldRead::Ok:
            break;
        case FieldRead::RecordEnded:
            return MissingProperty(field, errors, settings);
        case FieldRead::TooLong:
            return EndlessProperty(field, errors);
        }
    }
    return LooseValue::Text(record.mid(span.begin, span.end - span.begin));
}

int KeyLetterIndex(int position, int order) {
    // Rank in F C G D A E B of the letters D C B A G F E, which positions 1..7 carry.
    static constexpr int kSharpRank[7] = {4, 2, 7, 5, 3, 1, 6};
    if (position < 1 || position > 22 || (order != 1 && order != 2)) {
        return 0;
    }
    const int rank = kSharpRank[(position - 1) % 7];
    return order == 1 ? rank : 8 - rank;
}

int FirstEmptyRecord(const ScoreState& score) {
    const int count = static_cast<int>(score.Partition.size());
    for (int index = 2; index < count; ++index) {
        if (score.Partition[index].isEmpty()) {
            return index;
        }
    }
    return kRecordCount;
}

bool NewNote(ScoreState& score, NoteBufferRecord& buffer, ErrorReporter& errors, NoteSlotView& view) {
    const int slot = FirstEmptyRecord(score);
    if (slot > kLastSlot) {
        errors.ReportError(22, kBrisalto,
                           QStringLiteral("Limite de ") + QString::number(kNoteLimit) +
                               QStringLiteral(" notes atteinte."));
        return false;
    }
    // The layout only places records that hold something, so the slot holds a note while it is laid out.
    score.Partition[slot] = kSlotPlaceholderRecord;
    view.LayOutScoreView();
    score.CurrentNote = static_cast<int16_t>(slot);
    score.Partition[slot].clear();
    ClearSlotMembers(buffer);
    view.SelectCurrentNoteShown();
    view.ScrollToCurrentNote();
    return true;
}
