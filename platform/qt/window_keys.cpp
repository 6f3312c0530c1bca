// Escape and Enter as window shortcuts: they reach the window wherever its keyboard is.
#include "platform/qt/window_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>

void CancelOnEscape(QWidget* window, std::function<void()> cancel) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [window, cancel = std::move(cancel)] {
        if (cancel)
            cancel();
        else
            window->close();
    });
}

void AcceptOnEnter(QWidget* window, QAbstractButton* button) {
    QPointer<QAbstractButton> chosen(button);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, [window, chosen] {
            auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            QAbstractButton* target = focused && window->isAncestorOf(focused) ? focused : chosen.data();
            if (target && target->isEnabled() && target->isVisible())
                target->click();
        });
    }
}
