// A MusicXML harmony as the chord text of an event, as the chord dialog would build it.
#pragma once

#include "midi_import/musicxml/musicxml_reader.h"

#include <QString>
#include <optional>

// The chord text (name and six note codes) of `harmony`; nothing for a kind the chord dialog cannot build.
std::optional<QString> ChordTextOfHarmony(const MxHarmony& harmony);
