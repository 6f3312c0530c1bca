// Waiting for the answer of a window shown modelessly.
#include "platform/qt/wait_for_answer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

bool WaitForAnswer(const QWidget* window, const std::function<bool()>& answered) {
    const QPointer<const QWidget> guard(window);
    while (!answered() && guard && guard->isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return answered();
}
