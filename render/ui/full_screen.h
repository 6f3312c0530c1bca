// The full-screen window fFull: the score over the whole screen, white, with its own scroll bar.
#pragma once

#include "render/score_view_scope.h"
#include "render/ui/score_canvas.h"

#include <QWidget>

class QScrollBar;
class ScoreViewShell;

class fFull : public QWidget {
    Q_OBJECT
public:
    // `shell` is the main window's score view: the redraw reports to it as for any screen redraw.
    fFull(ScoreViewScope scope, ScoreViewShell& shell, QWidget* parent = nullptr);

    QScrollBar* ScrollBar() const { return vscr; }
    const QImage& Drawing() const { return canvas_.Image(); }

signals:
    void closed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CoverScreen();
    void Scrolled(int value);

    ScoreViewScope scope_;
    ScoreViewShell& shell_;
    QScrollBar* vscr;
    ScoreCanvas canvas_;
};

// Menu Affichage / "Plein écran": the keyboard leaves the edit box and the window covers the screen. The
// window takes the keyboard, and deletes itself when it closes.
fFull* ShowFullScreen(ScoreViewScope scope, ScoreViewShell& shell);
