// Laying the score out twice, around the drawing of its signature record.
#include "convert/score_layout.h"

#include "app/application.h"
#include "render/draw_event.h"
#include "render/event_draw_state.h"
#include "render/layout.h"
#include "render/redraw.h"

namespace {

// A surface that draws nothing: record 1 is drawn on it only for the state it sets.
class NoDrawingSurface : public Surface {
public:
    explicit NoDrawingSurface(int width) : width_(width) {}
    int Width() const override { return width_; }
    int Height() const override { return 0; }
    void SetBackColor(Color) override {}
    void Clear() override {}
    void SetForeColor(Color color) override { fore_ = color; }
    Color ForeColor() const override { return fore_; }
    void SetPenWidth(int pixels) override { pen_ = pixels; }
    int PenWidth() const override { return pen_; }
    void Line(int, int, int, int, std::optional<Color>) override {}
    void Circle(int, int, int, std::optional<Color>, std::optional<double>, std::optional<double>,
                std::optional<double>) override {}
    void DrawPicture(Picture, int, int) override {}
    void DrawPictureStretched(Picture, int, int, int, int) override {}
    void SetCurrentPosition(int, int) override {}
    void SetFont(const FontSpec&) override {}
    void Print(const QString&) override {}
    int TextWidth(const QString& text, const FontSpec&) const override { return 100 * int(text.size()); }

private:
    int width_;
    Color fore_ = kBlack;
    int pen_ = 1;
};

} // namespace

void LayOutScoreAsShown(Application& app, int widthTwips) {
    NullScoreViewShell shell;
    RedrawScope scope = RedrawScopeOf(app, shell);
    app.display.FirstVisibleLine = 0;
    LayoutScore(app.layout, app.score, app.display, app.errors, widthTwips);
    NoDrawingSurface surface(widthTwips);
    DrawingScope drawing = scope.Drawing();
    DrawEvent(drawing, surface, 1);
    ResetEventDrawState(app.eventDraw);
    LayoutScore(app.layout, app.score, app.display, app.errors, widthTwips);
}
