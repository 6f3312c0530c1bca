// The score whose picture is the tallest: every event slot a dotted whole note, one or two to a line.
#pragma once

#include <QByteArray>

// The score file (RTF document) of 4999 dotted whole notes after the default records 0 and 1.
QByteArray TallestScoreDocument();
