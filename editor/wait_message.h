// ShowWaitMessage: the message a long operation shows in the middle of the main window.
#pragma once

#include "core/app_state.h"
#include "core/main_view.h"
#include "render/draw_state.h"

#include <QString>

// ImportBusy, the message's text and steps that the redraws animate, and the main window's label.
struct WaitMessageScope {
    CoreState& core;
    DrawState& draw;
    MainView& view;
};

// The operation holds the window (ImportBusy); the label shows `text` followed by three blanks, and the
// redraws requested meanwhile animate that text from its first step.
void ShowWaitMessage(WaitMessageScope& scope, const QString& text);
// The operation lets the window go (ImportBusy cleared) and the message leaves it.
void EndWaitMessage(WaitMessageScope& scope);
