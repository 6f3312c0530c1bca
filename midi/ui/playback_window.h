// The playback window fLecture: a small tool window holding the media player's control panel and the
// 1 ms timer that follows the player.
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

class MediaPlayer;
class QLabel;
class QToolButton;

// The player's own control panel: play, pause, stop and the time played.
class PlayerPanel : public QWidget {
    Q_OBJECT
public:
    explicit PlayerPanel(MediaPlayer& player, QWidget* parent = nullptr);

    // Shows the player's position.
    void Refresh();
    // The pass of a loop; empty hides it.
    void ShowPass(const QString& text);

    QToolButton* btnPlay;
    QToolButton* btnPause;
    QToolButton* btnStop;
    QLabel* lblTime;
    QLabel* lblPasse;

private:
    MediaPlayer& player_;
};

class fLecture : public QWidget {
    Q_OBJECT
public:
    explicit fLecture(MediaPlayer& player, QWidget* parent = nullptr);

    // Puts the window 5000 twips left of the screen's right edge and 2000 twips above its bottom.
    void PlaceOnScreen();
    // Closes the window without telling `closedByUser`.
    void Unload();

    PlayerPanel* Panel() const { return midiPlayer; }
    QTimer tmrLecture;
    // Each tick of the timer, after the panel shows the position.
    std::function<void()> ticked;
    // The user closed the window with its close box.
    std::function<void()> closedByUser;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    PlayerPanel* midiPlayer;
    bool unloading_ = false;
};
