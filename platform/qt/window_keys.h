// Escape and Enter in the windows that are not the editor's tiled dialogs.
#pragma once

#include <functional>

class QAbstractButton;
class QWidget;

// Escape anywhere in `window` runs `cancel`, or closes the window as its close box does without one.
void CancelOnEscape(QWidget* window, std::function<void()> cancel = {});
// Enter and Return anywhere in `window` press `button`, unless the keyboard is on another button of the
// window, which they press instead.
void AcceptOnEnter(QWidget* window, QAbstractButton* button);
