// PrintScore: the score drawn page by page on the printer, or on one page picture of the preview, with
// the print margins and a footer on every page.
#pragma once

#include "platform/printer.h"

struct OutputScope;

// Pen widths and beam extension of paper.
constexpr int kPrintPenWidth = 4;
constexpr int kPrintStemPenWidth = 8;
constexpr int kPrintBeamExtension = 0;
// The footer's y is this far from the top of the page, less the bottom print margin.
constexpr int kFooterBase = 16000;

// Draws `copies` copies of the score on `target` (Preview false: one document, a new page between
// pages and between copies), or in preview mode pages 1 .. PageLimit one after the other on the same
// target, which then shows page PageLimit or the last page. Afterwards LastDrawnLine holds the number of
// pages of one copy (or the page reached in preview), and the margins, pens, beam extension and
// FirstVisibleLine are as they were. False when the printer refused the document or could not send it.
bool PrintScore(OutputScope& scope, int copies, Printer& target, bool Preview, int PageLimit);

// A page picture of the preview as a print target: a single surface, every page drawn over the last.
class PicturePrintTarget : public Printer {
public:
    explicit PicturePrintTarget(Surface& picture) : picture_(picture) {}
    int PageWidth() const override { return picture_.Width(); }
    int PageHeight() const override { return picture_.Height(); }
    void SetPrintQuality(int) override {}
    Surface* Page() override { return &picture_; }
    bool NewPage() override { return true; }
    bool EndDocument() override { return true; }
    QString ErrorString() const override { return QString(); }

private:
    Surface& picture_;
};
