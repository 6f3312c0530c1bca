// The instruments the options dialog offers for the two MIDI tracks.
#pragma once

#include <QStringList>

// The 82 entries, each the General MIDI number (from 1, at least two digits), " - " and the name.
const QStringList& InstrumentList();
