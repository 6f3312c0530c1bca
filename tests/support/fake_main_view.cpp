// The recording main window of the tests.
#include "support/fake_main_view.h"

void FakeMainView::SetCaption(const QString& text) {
    caption = text;
    calls << QStringLiteral("SetCaption ") + text;
}

void FakeMainView::SetStatusPanel(int panel, const QString& text) {
    if (panel >= 0 && panel < 3) {
        statusPanels[panel] = text;
    }
    calls << QStringLiteral("SetStatusPanel %1 ").arg(panel) + text;
}

void FakeMainView::SetTempoLabel(const QString& text) {
    tempoLabel = text;
    calls << QStringLiteral("SetTempoLabel ") + text;
}

void FakeMainView::SetVolumeLabel(const QString& text) {
    volumeLabel = text;
    calls << QStringLiteral("SetVolumeLabel ") + text;
}

void FakeMainView::ShowQuickOpen(bool visible) {
    quickOpenVisible = visible;
    calls << QStringLiteral("ShowQuickOpen ") +
                 (visible ? QStringLiteral("shown") : QStringLiteral("hidden"));
}

void FakeMainView::SetQuickOpenFolder(const QString& folder) {
    quickOpenFolder = folder;
    calls << QStringLiteral("SetQuickOpenFolder ") + folder;
}

void FakeMainView::RedrawScore() {
    calls << QStringLiteral("RedrawScore");
}

void FakeMainView::SelectNote(int index, bool show) {
    calls << QStringLiteral("SelectNote %1 ").arg(index) +
                 (show ? QStringLiteral("shown") : QStringLiteral("hidden"));
}

void FakeMainView::HideEditBox() {
    calls << QStringLiteral("HideEditBox");
}

void FakeMainView::ProcessEvents() {
    calls << QStringLiteral("ProcessEvents");
}
