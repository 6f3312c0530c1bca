// Lyrics read with the text tab's reader: one note, nothing else.
#include "midi_import/musicxml/musicxml_tab.h"

#include "midi_import/text_tab/tab_tokens.h"

// Turns a lyric into tab only when the text reader finds exactly one note, no unknown text and no
// overblow.
std::optional<LyricTab> LyricTabOf(const QString& lyric) {
    if (lyric.trimmed().isEmpty())
        return std::nullopt;
    const TabText tab = ReadTabText(lyric);
    if (!tab.unknown.empty() || tab.items.size() != 1 || tab.items.front().kind != TabItem::Kind::Note)
        return std::nullopt;
    const TabNote& note = tab.items.front().note;
    if (!note.overblow.isEmpty())
        return std::nullopt;
    // Any number of bends gives effect 1 and hides the note's own effect.
    return LyricTab{HolesText(note.holes), note.breath, note.bends > 0 ? 1 : note.effect};
}
