// Scopes built before the wiring ends (a widget's, built with the main window, before the window is wired
// as the main view) reach the services wired after them.
#include "app/application.h"
#include "app/editor_scope_of.h"
#include "app/files_scope_of.h"
#include "app/models_scope_of.h"
#include "app/options_scope_of.h"
#include "app/render_scope_of.h"
#include "app/wired.h"
#include "support/fake_cursor_view.h"
#include "support/fake_main_view.h"
#include "support/memory_settings.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The services the root wires once the scope exists.
struct LaterServices {
    FakeMainView view;
    FakeCursorView cursor;
    MemorySettings settings;
};

// One row of the table below. The work is split in two because the order matters: build runs while
// the first services are still wired and only returns a call, the test makes that call once the
// later services are in place, and reached then looks for its trace in those later fakes.
struct ScopeCase {
    const char* name;
    // Builds the scope over the application now and gives a call through it, made after the wiring.
    std::function<std::function<void()>(Application&)> build;
    // Whether the call reached the service wired later.
    std::function<bool(const LaterServices&)> reached;
};

// Shared by the rows that go through a main view: the fake view records its calls by name, so a
// RedrawScore entry shows that the call arrived.
bool Redrawn(const LaterServices& later) {
    return later.view.calls.contains(QStringLiteral("RedrawScore"));
}

// A call through the main view of `scope`, kept for after the wiring.
template <typename Scope> std::function<void()> RedrawThrough(const Scope& scope) {
    // The scope is captured by value, so the returned call stays usable after the scope object
    // passed in is gone.
    return [scope] { scope.view.RedrawScore(); };
}

const ScopeCase kScopeCases[] = {
    {"ScoreViewScopeView", [](Application& app) { return RedrawThrough(ScoreViewScopeOf(app)); }, Redrawn},
    {"ScoreViewScopeSettings",
     [](Application& app) {
         const ScoreViewScope scope = ScoreViewScopeOf(app);
         // Reading a setting leaves no entry in a call list, so this row relies on the count of
         // reads: exactly one, made by this call.
         return std::function<void()>([scope] { scope.settings.ExtractParamètre(ZoomPercent); });
     },
     [](const LaterServices& later) { return later.settings.Reads() == 1; }},
    {"EditBoxDrawingSettings",
     [](Application& app) {
         const DrawingScope scope = EditBoxDrawingOf(app);
         return std::function<void()>([scope] { scope.settings.ExtractParamètre(ZoomPercent); });
     },
     [](const LaterServices& later) { return later.settings.Reads() == 1; }},
    {"EditorScopeView", [](Application& app) { return RedrawThrough(EditorScopeOver(app)); }, Redrawn},
    {"EditorScopeCursor",
     [](Application& app) {
         const EditorScope scope = EditorScopeOver(app);
         // The check compares the whole list of cursor calls, so a cursor call made by the wiring
         // itself would fail this row too.
         return std::function<void()>([scope] { scope.cursor.PaintEditBox(); });
     },
     [](const LaterServices& later) { return later.cursor.calls == QStringList{QStringLiteral("paint")}; }},
    {"ModelOpenScopeView", [](Application& app) { return RedrawThrough(ModelOpenScopeOf(app)); }, Redrawn},
    {"FilesScopeView", [](Application& app) { return RedrawThrough(FilesScopeOf(app)); }, Redrawn},
    {"OptionsScopeView", [](Application& app) { return RedrawThrough(OptionsScopeOf(app)); }, Redrawn},
};

class ScopesSeeLaterWiring : public ::testing::TestWithParam<ScopeCase> {};

// The scope is built over TestApp's own services, the slots are then wired to the fakes in later,
// and only after that is the call made.
TEST_P(ScopesSeeLaterWiring, CallReachesTheServiceWiredAfterTheScopeWasBuilt) {
    TestApp t;
    const std::function<void()> call = GetParam().build(t.app);
    LaterServices later;
    t.app.view.Wire(later.view);
    t.app.cursorView.Wire(later.cursor);
    t.app.settings.Wire(later.settings);
    call();
    EXPECT_TRUE(GetParam().reached(later));
    // A scope that had kept the slot's target at build time would redraw TestApp's own view, which
    // this line rules out.
    EXPECT_FALSE(t.view.calls.contains(QStringLiteral("RedrawScore")));
    // later is declared after t and so destroyed before it; unwiring first keeps the slots from
    // pointing at destroyed fakes.
    t.app.view.Unwire();
    t.app.cursorView.Unwire();
    t.app.settings.Unwire();
}

INSTANTIATE_TEST_SUITE_P(Scopes, ScopesSeeLaterWiring, ::testing::ValuesIn(kScopeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The calls whose interface has a body of its own reach the wired service, not that body.
class LabelledView : public FakeMainView {
public:
    void ShowWaitLabel(const QString& text) override { calls << QStringLiteral("wait ") + text; }
    void HideWaitLabel() override { calls << QStringLiteral("unwait"); }
};

class FramingCursorView : public FakeCursorView {
public:
    void FrameSelection(int firstRecord, int lastRecord) override {
        calls << QStringLiteral("frame %1 %2").arg(firstRecord).arg(lastRecord);
    }
    void NoteShown() override { calls << QStringLiteral("note shown"); }
};

class ReplacingSettings : public MemorySettings {
public:
    QString ExtraParamètre(int index) override { return QStringLiteral("extra %1").arg(index); }
    bool ReplaceAllParamètres(const QStringList& fields, QString& error) override {
        replaced = fields;
        // The caller's text starts as "unchanged", so finding it empty shows that the same string
        // was passed through the slot by reference.
        error.clear();
        return true;
    }
    QStringList replaced;
};

// The references are taken while the slots still hold their null objects and are used after Wire,
// so they must belong to the slots and not to the services behind them. A slot that didn't forward
// one of these calls would run the interface's own body, and the entry would be missing from the
// recorded lists.
TEST(WiredSlot, PassesOnTheCallsThatHaveADefault) {
    NullMainView noView;
    Wired<MainView> view(noView);
    NullCursorView noCursor;
    Wired<CursorView> cursor(noCursor);
    NoSettings noSettings;
    Wired<SettingsSource> settings(noSettings);
    MainView& heldView = *view;
    CursorView& heldCursor = *cursor;
    SettingsSource& heldSettings = *settings;

    LabelledView laterView;
    FramingCursorView laterCursor;
    ReplacingSettings laterSettings;
    view.Wire(laterView);
    cursor.Wire(laterCursor);
    settings.Wire(laterSettings);
    heldView.ShowWaitLabel(QStringLiteral("Patientez"));
    heldView.HideWaitLabel();
    heldCursor.FrameSelection(3, 7);
    heldCursor.NoteShown();
    // The 49 is the number of ZoomPercent, which the override writes into its text.
    EXPECT_EQ(heldSettings.ExtraParamètre(ZoomPercent), QStringLiteral("extra 49"));
    QString error = QStringLiteral("unchanged");
    EXPECT_TRUE(heldSettings.ReplaceAllParamètres({QStringLiteral("a"), QStringLiteral("b")}, error));

    EXPECT_EQ(laterView.calls, (QStringList{QStringLiteral("wait Patientez"), QStringLiteral("unwait")}));
    EXPECT_EQ(laterCursor.calls, (QStringList{QStringLiteral("frame 3 7"), QStringLiteral("note shown")}));
    EXPECT_EQ(laterSettings.replaced, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(error.isEmpty());
    // Taken back, the slot passes the calls on to its null object again.
    view.Unwire();
    heldView.ShowWaitLabel(QStringLiteral("Encore"));
    // The two entries date from before Unwire, "wait Patientez" and "unwait"; a third would mean
    // that the slot still led to laterView.
    EXPECT_EQ(laterView.calls.size(), 2);
}

} // namespace
