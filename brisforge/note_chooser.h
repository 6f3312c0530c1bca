// The note chooser the table's edits ask through, so that tests can answer it.
#pragma once

#include <QString>

namespace brisforge {

class NoteChooser {
public:
    virtual ~NoteChooser() = default;
    // Waits for the user's answer: a letter possibly followed by "#" or "b", or the empty text when the
    // chooser was cancelled or closed.
    virtual QString ChooseNote() = 0;
};

} // namespace brisforge
