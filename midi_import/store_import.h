// The imported track written into the score: its event records from record 2 on and the properties
// record named after the file.
#pragma once

#include "midi_import/track_import.h"

#include "core/score.h"

#include <QString>

struct MidiImportScope;

// Record 0 of an imported score: `name`, `author`, "", "C", "", Tempo, BeatWidth and 13 empty fields. The
// separators "¤" and "§" cannot stand in a field and are left out of the name, which keeps at most 100
// characters.
QString ImportedPropertiesRecord(const QString& name, int tempo, int beatWidth, const QString& author = {});

// The records an import may fill: 2 .. the last one note entry opens.
constexpr int kImportCapacity = kLastSlot - 1;

// Replaces the events of the score by the track's records, writes record 0 with the track's tempo and
// record 1 with its time and key signatures, and sets the state mirrored from them. Gives the number of
// event records written.
int StoreImportedTrack(MidiImportScope& scope, const ImportedTrack& track, const QString& name,
                       const QString& author = {});
