// The slider pop-up fDéfil and ShowSliderPopup: a small borderless window with one vertical slider.
#pragma once

#include <QWidget>
#include <cstdint>

class QSlider;
struct CoreState;

// No Q_OBJECT: the meta-object compiler cannot read the accented name, and the window needs no signals.
class fDéfil : public QWidget {
public:
    // `result` becomes the slider's value when the window closes itself.
    fDéfil(int16_t& result, QWidget* parent = nullptr);

    QSlider* Slider() const { return slider_; }
    // The value the slider shows on opening, which Escape puts back.
    void SetInitialValue(int value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Choose();

    int16_t& result_;
    QSlider* slider_;
    int initial_ = 0;
};

// Shows fDéfil with its lower right corner at (x, y) (screen twips) and waits, letting events run, until
// the slider is released, loses the focus, or Enter or Escape is pressed; gives the slider's value (the
// opening value after Escape). The edit box gives the keyboard up meanwhile.
int16_t ShowSliderPopup(CoreState& core, int x, int y, int min, int max, int step, int value,
                        QWidget* parent = nullptr);
