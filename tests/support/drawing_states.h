// The states a drawing test works on without an application, and the drawing core over them.
#pragma once

#include "core/app_state.h"
#include "core/errors.h"
#include "core/score.h"
#include "render/display_state.h"
#include "render/draw_state.h"
#include "render/drawing_core.h"
#include "render/event_draw_state.h"
#include "render/layout_state.h"
#include "support/fake_prompts.h"
#include "support/memory_settings.h"

struct DrawingStates {
    explicit DrawingStates(MemorySettings settings = {}) : settings(std::move(settings)) {}
    DrawingStates(const DrawingStates&) = delete;
    DrawingStates& operator=(const DrawingStates&) = delete;

    FakePrompts prompts;
    ErrorReporter errors{prompts};
    MemorySettings settings;
    ScoreState score;
    CoreState core;
    DisplayState display;
    LayoutState layout;
    DrawState draw;
    EventDrawState eventDraw;
    DrawingCore drawing{score, core, display, layout, draw, eventDraw, errors, settings};
};
