// The wait window fWait that long operations open, and the wait label of the main window.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
struct CoreState;

// A small fixed window above the others, without caption text: a bold label and a progress bar. While
// it is open the mouse shows the hourglass over it and over the main window.
class fWait : public QWidget {
    Q_OBJECT
public:
    fWait(CoreState& core, QWidget* mainWindow);
    ~fWait() override;

    // Shows the window at its place, takes the keyboard from the edit box and lets pending events run once.
    void Open();
    void SetLabel(const QString& text);
    void SetProgress(int percent);

    QLabel* lblWait;
    QProgressBar* Progress;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void RestorePointers();

    CoreState& core_;
    bool busy_ = false;
};

// The main window's wait label lblWait: "MS Sans Serif" 13.5 bold italic in the highlight colour, on a
// transparent background.
QLabel* MakeWaitLabel(QWidget* mainWindow);
// ShowWaitMessage's label: its caption at its natural size, centred on the window.
void PlaceWaitLabel(QLabel* lblWait, const QString& caption);
