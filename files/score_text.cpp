// The score text: Partition joined with record separators, and split back into records.
#include "files/score_text.h"

#include "core/score.h"

namespace {

// A record holds at most 599 characters: its separator must come within this many.
constexpr qsizetype kRecordScanLimit = 600;

} // namespace

QString ScoreText(const ScoreState& score) {
    qsizetype size = kRecordCount;
    for (int index = 0; index < kRecordCount; ++index) {
        size += score.Partition[index].size();
    }
    QString text;
    text.reserve(size);
    for (int index = 0; index < kRecordCount; ++index) {
        text += score.Partition[index];
        text += QChar(kRecordSeparator);
    }
    return text;
}

ScoreSplit SplitScoreText(const QString& text, std::vector<QString>& Partition) {
    ScoreSplit split;
    const int count = std::min<int>(kRecordCount, static_cast<int>(Partition.size()));
    qsizetype start = 0;
    for (int index = 0; index < count; ++index) {
        const QStringView window = QStringView(text).mid(start, kRecordScanLimit);
        const qsizetype separator = window.indexOf(QChar(kRecordSeparator));
        if (separator < 0) {
            split.formatValid = false;
            return split;
        }
        Partition[index] = window.left(separator).toString();
        start += separator + 1;
        split.recordsRead = index + 1;
    }
    return split;
}
