// A lyric that reads as harmonica tab ("4", "-4", "+4", "4'", "-3''") as the holes of a note.
#pragma once

#include <QString>
#include <optional>

struct LyricTab {
    QString holes;
    int breath = 1; // 1 blow, 2 draw
    int effect = 0; // 1 bend, 2 wah-wah, 3 slide
};

// The tab `lyric` writes, or nothing when it is no tab (a word, several notes, an overblow).
std::optional<LyricTab> LyricTabOf(const QString& lyric);
