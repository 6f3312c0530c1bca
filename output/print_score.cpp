// Printing the score: every page a complete redraw laid out for the paper, then its footer.
#include "output/print_score.h"

#include "output/output_scope.h"
#include "output/print_footer.h"
#include "render/draw_text.h"

namespace {

// What printing borrows from the screen and gives back.
struct ScreenState {
    int16_t leftMargin;
    int16_t rightMargin;
    int16_t topMargin;
    int16_t bottomMargin;
    int16_t firstVisibleLine;
};

int16_t SettingNumber(SettingsSource& settings, int index, int16_t fallback) {
    return settings.ExtractParamètre(index).ToInt().value_or(fallback);
}

void UsePrintMargins(OutputScope& scope) {
    DisplayState& d = scope.display;
    d.LeftMargin = SettingNumber(scope.settings, PrintLeftMargin, d.LeftMargin);
    d.RightMargin = SettingNumber(scope.settings, PrintRightMargin, d.RightMargin);
    d.TopMargin = SettingNumber(scope.settings, PrintTopMargin, d.TopMargin);
    d.BottomMargin = SettingNumber(scope.settings, PrintBottomMargin, d.BottomMargin);
}

void UsePaperPens(OutputScope& scope) {
    scope.draw.PenWidth = kPrintPenWidth;
    scope.draw.StemPenWidth = kPrintStemPenWidth;
    scope.eventDraw.BeamExtension = kPrintBeamExtension;
}

void GiveScreenBack(OutputScope& scope, const ScreenState& screen) {
    DisplayState& d = scope.display;
    d.LeftMargin = screen.leftMargin;
    d.RightMargin = screen.rightMargin;
    d.TopMargin = screen.topMargin;
    d.BottomMargin = screen.bottomMargin;
    d.FirstVisibleLine = screen.firstVisibleLine;
    scope.draw.PenWidth = 1;
    scope.draw.StemPenWidth = 1;
    scope.eventDraw.BeamExtension = 10;
}

void DrawFooter(OutputScope& scope, Surface& page, const QString& text) {
    const int y = kFooterBase - SettingNumber(scope.settings, PrintBottomMargin, scope.display.BottomMargin);
    DrawText(scope.display, page, text, scope.display.LeftMargin, y, QStringLiteral("Arial"), 9, false,
             kBlack, true);
}

} // namespace

bool PrintScore(OutputScope& scope, int copies, Printer& target, bool Preview, int PageLimit) {
    if (!Preview) {
        scope.host.ShowSendingWindow();
        scope.host.ProcessEvents();
    }
    const ScreenState screen{scope.display.LeftMargin, scope.display.RightMargin, scope.display.TopMargin,
                             scope.display.BottomMargin, scope.display.FirstVisibleLine};
    UsePrintMargins(scope);
    if (!Preview) {
        target.SetPrintQuality(SettingNumber(scope.settings, PrintQuality, -3));
        UsePaperPens(scope);
    }
    const FooterParts footer = ReadFooterParts(scope.settings);
    const QString heading = FooterHeading(footer, scope.score, scope.errors, scope.settings);

    NullScoreViewShell shell;
    RedrawScope redraw = scope.Redraw(shell);
    bool sent = true;
    int pages = 0;
    bool stopped = false;
    for (int copy = 1; copy <= copies && !stopped; ++copy) {
        // NOTE: page numbers start again at 1 with each copy: every copy is the same document.
        pages = 0;
        scope.display.FirstVisibleLine = 0;
        while (true) {
            Surface* page = target.Page();
            if (!page) {
                sent = false;
                stopped = true;
                break;
            }
            if (!Preview) {
                page->SetFont(FontSpec{QStringLiteral("MS Sans Serif"), 10, false, false});
            }
            RedrawScore(redraw, *page, true);
            ++pages;
            DrawFooter(scope, *page, FooterText(footer, heading, pages));
            // Without a score (or while an import runs) the redraw draws nothing: one page is the whole.
            if (!scope.core.ScoreLoaded || scope.core.ImportBusy ||
                scope.draw.LastDrawnLine >= scope.layout.LastLine) {
                break;
            }
            if (Preview && pages == PageLimit) {
                stopped = true;
                break;
            }
            if (!Preview) {
                target.NewPage();
            }
            // A page too short for one line still moves on, so the walk always ends.
            scope.display.FirstVisibleLine =
                int16_t(std::max<int>(scope.draw.LastDrawnLine, scope.display.FirstVisibleLine) + 1);
        }
        if (!Preview && !stopped && copy < copies) {
            // All copies go in one document: a PDF file then holds them all.
            target.NewPage();
        }
    }
    if (!Preview && pages > 0 && !target.EndDocument()) {
        sent = false;
    }
    GiveScreenBack(scope, screen);
    scope.draw.LastDrawnLine = int16_t(pages);
    if (Preview) {
        return sent;
    }
    // The layout tables describe the paper until the screen is laid out again: the cursor needs the screen's.
    scope.host.RedrawScoreView();
    scope.host.SelectNote(2, true);
    // A document that did not go out is told by its own message, never as being printed.
    if (sent) {
        scope.host.SetSendingText(QStringLiteral("Impression en cours de ") + QString::number(pages) +
                                  QStringLiteral(" pages."));
    }
    return sent;
}
