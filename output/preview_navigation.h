// The print preview's page moves: the current page and the page count, the label, the page buttons,
// the scroll bars' ranges and the place of the page.
#pragma once

#include <QString>

// At most this many pages can be previewed.
constexpr int kPreviewPageLimit = 10;
// The page picture's top-left corner in the grey panel, in twips.
constexpr int kPreviewPageOrigin = 100;
// One step of the scroll bars, in twips.
constexpr int kPreviewScrollStep = 500;

struct PreviewPages {
    int current = 1;
    int count = 1;

    // "Page " + p + " / " + count.
    QString Label() const;
    bool NextEnabled() const { return current < count; }
    bool PreviousEnabled() const { return current > 1; }
    // The next or previous page, never past the count or before 1.
    void Next();
    void Previous();
};

// The maximum of a scroll bar along a page side of `pageTwips`: side / 2 / 500 + 3, rounded.
int PreviewScrollMaximum(int pageTwips);
// The page's top (or left) for a scroll bar value.
int PreviewPageOffset(int scrollValue);
