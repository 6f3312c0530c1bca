// The checks of the components that need no window: the rich-text reader and writer, and the program
// folder the editor writes its settings, backup and playback file into.
#pragma once

#include "brisprobe/probe_run.h"

#include <QString>

// Writes a text holding the field and record separators as a rich-text document and reads it back; the
// inner check is the text "Test OK." put into a document and read again.
bool CheckRichText(const InnerFailure& inner);
// Creates, writes, reads back and removes a file in `folder`.
bool CheckWritableFolder(const QString& folder);
