// Moving through the preview's pages.
#include "output/preview_navigation.h"

#include <algorithm>
#include <cmath>

QString PreviewPages::Label() const {
    return QStringLiteral("Page ") + QString::number(current) + QStringLiteral(" / ") +
           QString::number(count);
}

void PreviewPages::Next() {
    // NOTE: the button is disabled on the last page; a click that still arrives stays there.
    current = std::min({current + 1, count, kPreviewPageLimit});
}

void PreviewPages::Previous() {
    current = std::max(current - 1, 1);
}

int PreviewScrollMaximum(int pageTwips) {
    return int(std::nearbyint(double(pageTwips) / 2 / kPreviewScrollStep + 3));
}

int PreviewPageOffset(int scrollValue) {
    return kPreviewPageOrigin - kPreviewScrollStep * scrollValue;
}
