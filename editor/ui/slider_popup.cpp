// The slider pop-up fDéfil and ShowSliderPopup: a small borderless window with one vertical slider.
#include "editor/ui/slider_popup.h"

#include "core/app_state.h"
#include "platform/qt/wait_for_answer.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QSlider>

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kWidthTwips = 360;
constexpr int kHeightTwips = 1425;
constexpr int16_t kNoResult = -1;

} // namespace

fDéfil::fDéfil(int16_t& result, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), result_(result),
      slider_(new QSlider(Qt::Vertical, this)) {
    setObjectName(QStringLiteral("fDéfil"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The click outside that closes the pop-up goes no further: it must not act on the score under it.
    setAttribute(Qt::WA_NoMouseReplay);
    setFixedSize(kWidthTwips / kTwipsPerPixel, kHeightTwips / kTwipsPerPixel);
    slider_->setObjectName(QStringLiteral("Slider"));
    slider_->setGeometry(rect());
    // The minimum at the top: the tempo factor and the volume, both negated, grow upwards, and the Up key
    // moves towards the top.
    slider_->setInvertedAppearance(true);
    slider_->setInvertedControls(true);
    slider_->installEventFilter(this);
    connect(slider_, &QSlider::sliderReleased, this, [this] { Choose(); });
}

// A release of the mouse on the slider or the loss of its focus chooses the value; so does Enter, and
// Escape gives the value back as it was.
bool fDéfil::eventFilter(QObject* watched, QEvent* event) {
    if (watched == slider_ &&
        (event->type() == QEvent::FocusOut || event->type() == QEvent::MouseButtonRelease))
        Choose();
    if (watched == slider_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Choose();
            return true;
        }
        if (key == Qt::Key_Escape) {
            slider_->setValue(initial_);
            Choose();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void fDéfil::SetInitialValue(int value) {
    initial_ = value;
    slider_->setValue(value);
}

void fDéfil::Choose() {
    if (result_ == kNoResult) {
        result_ = static_cast<int16_t>(slider_->value());
        close();
    }
}

// However the window goes, the waiting caller gets the slider's value.
void fDéfil::closeEvent(QCloseEvent* event) {
    if (result_ == kNoResult)
        result_ = static_cast<int16_t>(slider_->value());
    event->accept();
}

int16_t ShowSliderPopup(CoreState& core, int x, int y, int min, int max, int step, int value,
                        QWidget* parent) {
    core.EditFocus = false;
    int16_t SliderResult = kNoResult;
    QPointer<fDéfil> window = new fDéfil(SliderResult, parent);
    window->move(x / kTwipsPerPixel - window->width(), y / kTwipsPerPixel - window->height());
    QSlider* slider = window->Slider();
    slider->setMaximum(max);
    slider->setMinimum(min);
    slider->setSingleStep(step);
    slider->setPageStep(step);
    window->SetInitialValue(value);
    window->show();
    window->activateWindow();
    slider->setFocus(Qt::PopupFocusReason);
    // A window hidden without closing still gives its slider's value.
    if (!WaitForAnswer(window, [&SliderResult] { return SliderResult != kNoResult; }) && window)
        SliderResult = static_cast<int16_t>(window->Slider()->value());
    core.EditFocus = true;
    return SliderResult;
}
