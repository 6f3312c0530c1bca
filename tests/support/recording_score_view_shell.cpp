// The recording score-view shell.
#include "support/recording_score_view_shell.h"

void RecordingScoreViewShell::ShowScoreView(bool visible) {
    viewVisible = visible;
    calls << QStringLiteral("show %1").arg(int(visible));
}

void RecordingScoreViewShell::SetBusyCursor(bool value) {
    busy = value;
    calls << QStringLiteral("busy %1").arg(int(value));
}

void RecordingScoreViewShell::SetCaption(const QString& text) {
    caption = text;
    calls << QStringLiteral("caption ") + text;
}

void RecordingScoreViewShell::EnablePositionSlider(bool enabled) {
    sliderEnabled = enabled;
    calls << QStringLiteral("slider %1").arg(int(enabled));
}

void RecordingScoreViewShell::SetPositionSliderMaximum(int maximum) {
    sliderMaximum = maximum;
    calls << QStringLiteral("slider max %1").arg(maximum);
}

void RecordingScoreViewShell::SetScrollMaximum(int maximum) {
    scrollMaximum = maximum;
    calls << QStringLiteral("scroll max %1").arg(maximum);
}

void RecordingScoreViewShell::SetWaitText(const QString& text) {
    waitText = text;
    calls << QStringLiteral("wait ") + text;
}

void RecordingScoreViewShell::FocusEditBox() {
    calls << QStringLiteral("focus");
}
