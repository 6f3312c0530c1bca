// A text tab's records written into the score as a new score's events and title.
#pragma once

#include "midi_import/text_tab/tab_import.h"

struct ScoreState;

// The most notes a score holds: records 2..4999.
inline constexpr int kTabNoteLimit = 4998;

// Replaces the events of `score` by `import`'s records and, when the tab had one, the title of record 0.
// False, with nothing changed, when there are more notes than a score holds.
bool StoreTabImport(ScoreState& score, const TabImport& import);
