// A realistic full-score event for the benchmarks: eighths and quarters over the staff, a few sharps and
// texts, the tablature of a ten-hole harmonica.
#pragma once

#include <QString>

// The event record for slot i of the score.
QString FullScoreEvent(int i);
