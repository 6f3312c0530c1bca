// Waiting for the answer of a window shown modelessly: pending window events run until it comes.
#pragma once

#include <functional>

class QWidget;

// Lets window events run until `answered` holds, or until `window` is closed, hidden or destroyed: a
// window gone unanswered can never be answered, and closing it counts as cancelling. True when the
// answer came.
bool WaitForAnswer(const QWidget* window, const std::function<bool()>& answered);
