// A text tab turned into score records: each note a noire whose pitch comes from the harmonica model,
// bar lines where the text puts them, and the signs the staff needs to sound the pitch.
#pragma once

#include "midi_import/text_tab/tab_tokens.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

struct ModelState;

struct TabImportSignature {
    const std::array<bool, 8>& KeySharps;
    const std::array<bool, 8>& KeyFlats;
    int TimeSigBeats = 4;
    int TimeSigUnit = 4;
};

struct TabImport {
    QString title;
    std::vector<QString> records; // the event records, from record 2 on
    QStringList errors;           // unknown tokens and notes the model cannot give, with their place
    QStringList warnings;         // overblows and overdraws brought in as plain notes
};

// The records of `tab` for a score of `signature`, pitches from `model` (whose auto-note results change).
// A "|" or a blank line closes the bar where the beats have not closed it already.
TabImport ImportTabText(const TabText& tab, ModelState& model, const TabImportSignature& signature);

// The message telling the user what went wrong or was changed: the errors first, then the warnings.
QString TabImportMessage(const TabImport& import);
