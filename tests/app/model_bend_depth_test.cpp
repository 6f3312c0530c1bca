// The bends of the tablature measured on the model the application holds, as the drawing and the web page
// show them.
#include "app/render_scope_of.h"
#include "models/model.h"
#include "output/html_page.h"
#include "render/draw_event.h"
#include "render/layout.h"
#include "support/delivered_model_test.h"
#include "support/recording_score_view_shell.h"
#include "support/recording_surface.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace {

// One bend on the same hole per case. The semitones give the number of quote marks expected after
// the hole number.
struct RichterBend {
    const char* name;
    int position;   // 10 B, 11 A
    int accidental; // 0 none, 2 flat
    int semitones;  // under hole 3 drawn, B4
};

class RichterBendTest : public ::testing::TestWithParam<RichterBend> {
protected:
    void SetUp() override {
        app.score.Partition[0] = kDefaultPropertiesRecord;
        app.score.Partition[1] = kDefaultSignatureRecord;
        // The depth is measured on this model, so a load that reports an error makes the test
        // meaningless; the ASSERT below then keeps the test body from running.
        LoadModel(app.model, kDeliveredRichter, true, app.errors);
        ASSERT_TRUE(app.errors.Journal().isEmpty()) << app.errors.Journal().toStdString();
        const RichterBend c = GetParam();
        // Each arg() fills the lowest placeholder left, so the position goes in first and the
        // accidental second.
        app.score.Partition[2] =
            QStringLiteral("1¤%1¤3¤2¤%2¤Faux¤Faux¤Faux¤¤1¤0¤¤Faux¤").arg(c.position).arg(c.accidental);
        // Comes after the records are filled in, as both the drawing and the page work from this
        // layout.
        LayoutScore(app.layout, app.score, app.display, app.errors, 12000);
    }

    TestApp t;
    Application& app = t.app;
};

TEST_P(RichterBendTest, TheDrawingMarksTheDepthAfterTheHole) {
    // An arbitrary value that the drawing must not overwrite while it looks up the bend.
    app.model.AutoNotePosition = 7;
    RecordingScoreViewShell shell;
    RecordingSurface surface(12000, 9000);
    DrawingScope scope = RedrawScopeOf(app, shell).Drawing();
    DrawEvent(scope, surface, 2);
    // Repeats the quote character, so three semitones give three marks.
    const QString marks(GetParam().semitones, QLatin1Char('\''));
    // The blank and quote before the marks and the quote and font name after them fix the length,
    // so a deeper bend cannot pass for a shallower one.
    EXPECT_EQ(surface.Calls().filter(QStringLiteral(" '%1' Arial").arg(marks)).size(), 1)
        << surface.Calls().join('\n').toStdString();
    EXPECT_EQ(app.model.AutoNotePosition, 7) << "the editor's auto-note result is left alone";
}

TEST_P(RichterBendTest, TheWebPageWritesTheDepthAfterTheHole) {
    const QString page =
        HtmlPageText(app.score, app.layout, app.draw.BendDepths(), app.errors, *app.settings);
    // The blank after the marks does the same here: one mark too many would not match.
    EXPECT_TRUE(page.contains(QStringLiteral("| 3") + QString(GetParam().semitones, QLatin1Char('\'')) +
                              QStringLiteral(" ")))
        << page.toStdString();
}

// Counted down from the B of the undrawn bend: B flat is 1 semitone, A is 2 and A flat is 3.
INSTANTIATE_TEST_SUITE_P(HoleThreeDrawn, RichterBendTest,
                         ::testing::Values(RichterBend{"BFlatHalfStep", 10, 2, 1},
                                           RichterBend{"AWholeStep", 11, 0, 2},
                                           RichterBend{"AFlatStepAndAHalf", 11, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
