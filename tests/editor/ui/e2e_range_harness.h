// The editor offscreen with the range operations of the "Edition" menu: the range dialog fEdition filled
// in and confirmed, and the paste-mode question fColler answered while the paste waits for it.
#pragma once

#include "e2e_harness.h"

class fColler;
class fEdition;
class QRadioButton;

class RangeHarness : public EditorHarness {
protected:
    fEdition* RangeWindow() const;
    // "Copier" (Ctrl+C) or "Couper" (Ctrl+X) of notes first..last (records first + 1 .. last + 1).
    void CopyNotes(int first, int last);
    void CutNotes(int first, int last);
    // "Coller" with the cursor on `record`, answering the paste-mode question with `option` (null cancels).
    // The question is polled for, since on a loaded machine it opens late; one left open past the patience
    // fails the test and is closed, so that the waiting paste ends instead of hanging.
    void PasteAt(int record, QRadioButton* fColler::*option);

private:
    void RangeOnNotes(Qt::Key key, const QString& caption, int first, int last);
};
