// The score text: the records of Partition joined with record separators, and split back into records.
#pragma once

#include <QString>
#include <vector>

struct ScoreState;

// Records 0..5000, each followed by the record separator.
QString ScoreText(const ScoreState& score);

struct ScoreSplit {
    int recordsRead = 0;     // records 0..recordsRead-1 took their text from the file
    bool formatValid = true; // false when a record had no separator within 600 characters or the text ended
};
// Splits a score text into `Partition`: records read keep their new text, the others keep what they held.
// Text after the 5001st separator is ignored.
ScoreSplit SplitScoreText(const QString& text, std::vector<QString>& Partition);
