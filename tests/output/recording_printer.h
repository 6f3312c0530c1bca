// A printer whose pages are recording surfaces, with the lines each page started and ended on.
#pragma once

#include "platform/printer.h"
#include "render/display_state.h"
#include "render/draw_state.h"
#include "support/recording_surface.h"

#include <memory>
#include <vector>

class RecordingPrinter : public Printer {
public:
    // A4 in twips, the size of the PDF sheet.
    RecordingPrinter(const DisplayState& display, const DrawState& draw, int width = 11906,
                     int height = 16838)
        : display_(display), draw_(draw), width_(width), height_(height) {}

    struct PageRecord {
        std::unique_ptr<RecordingSurface> surface;
        int firstLine = -1;
        int lastLine = -1;
        int penWidth = 0;
    };

    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }
    void SetPrintQuality(int q) override { quality = q; }
    void SetDocumentInfo(const QString& title, const QString& author) override {
        if (documentInfo)
            *documentInfo = {title, author};
    }
    Surface* Page() override {
        if (refuse || ended > 0) {
            return nullptr;
        }
        // A walk that stops advancing asks for pages without end: refusing past the bound ends it.
        if (++asked > pageLimit) {
            overran = true;
            return nullptr;
        }
        if (pages.empty() || pages.back().lastLine != -1) {
            pages.push_back(PageRecord{std::make_unique<RecordingSurface>(width_, height_), -1, -1, 0});
        }
        PageRecord& page = pages.back();
        if (page.firstLine == -1) {
            page.firstLine = display_.FirstVisibleLine;
            page.penWidth = draw_.PenWidth;
        }
        return page.surface.get();
    }
    bool NewPage() override {
        Close();
        ++newPages;
        return true;
    }
    bool EndDocument() override {
        Close();
        ++ended;
        return !failEnd;
    }
    QString ErrorString() const override { return error; }

    // The footer printed on page i: its only italic text.
    QString Footer(int i) const {
        for (const QString& call : pages[i].surface->CallsOf(QStringLiteral("text"))) {
            if (call.contains(QStringLiteral(" i c="))) {
                return call;
            }
        }
        return QString();
    }

    std::vector<PageRecord> pages;
    int quality = 0;
    // Where the title and author the document was given go, when set.
    std::pair<QString, QString>* documentInfo = nullptr;
    int newPages = 0;
    int ended = 0;
    bool refuse = false;
    bool failEnd = false;
    QString error = QStringLiteral("refusé");
    // More pages than any test's score has: a page asked for past it sets `overran` and is refused.
    int pageLimit = 1000;
    int asked = 0;
    bool overran = false;

private:
    void Close() {
        if (!pages.empty() && pages.back().lastLine == -1) {
            pages.back().lastLine = draw_.LastDrawnLine;
        }
    }

    const DisplayState& display_;
    const DrawState& draw_;
    int width_;
    int height_;
};
