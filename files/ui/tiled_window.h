// The small windows of the editor: modeless, centred on the main window, with the background picture
// tiled over them.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QPushButton;

class TiledWindow : public QWidget {
public:
    // `twipsWidth` x `twipsHeight` is the window's size; `sizable` lets the user resize it; `tool` makes a
    // tool window (no task-bar entry), otherwise a dialog without minimise and maximise buttons.
    TiledWindow(QWidget* mainWindow, const QString& caption, int twipsWidth, int twipsHeight, bool sizable,
                bool tool);

    // Shows the window centred on the main window and brings it to the front.
    void ShowCentred();
    // Closes the window as its buttons do, not counted as the close box.
    void CloseFromButton();
    // Enter and Return press `button` wherever the keyboard is in the window, except on another button,
    // which they press instead.
    void SetDefaultButton(QPushButton* button);
    // Escape presses `button`; without one Escape closes the window as its close box does.
    void SetCancelButton(QPushButton* button);

    // Runs after the window's own closing steps, however it was closed.
    std::function<void()> AfterClose;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Runs once when the window closes: `byButton` is false for the close box or any other means.
    virtual void Closed(bool byButton) = 0;

private:
    QPointer<QPushButton> defaultButton_;
    QPointer<QPushButton> cancelButton_;
    bool closing_ = false;
    bool byButton_ = false;
};

// Twips to pixels on screen.
constexpr int TwipsToPixels(int twips) {
    return twips / 15;
}

// The window of that name still open over `mainWindow`, or null.
template <typename Window> Window* FindOpenWindow(QWidget* mainWindow, const QString& name) {
    if (!mainWindow) {
        return nullptr;
    }
    for (QWidget* child : mainWindow->findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly)) {
        if (auto* window = dynamic_cast<Window*>(child); window && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}
