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

void FakeMainView::ProcessEvents() {
    calls << QStringLiteral("ProcessEvents");
}

QStringList FakeMainView::CursorSteps() const {
    const QString hint = QStringLiteral("SetStatusPanel 2 ");
    const QString line = QStringLiteral("SetStatusPanel 3 Ligne : ");
    const QString note = QStringLiteral("SetStatusPanel 4 Note : ");
    QStringList steps;
    for (const QString& call : calls) {
        const int n = static_cast<int>(steps.size());
        if (call.startsWith(note) && n >= 2 && steps[n - 1].startsWith(line) &&
            steps[n - 2].startsWith(hint)) {
            steps.removeLast();
            steps.removeLast();
            steps << QStringLiteral("SelectNote %1 shown").arg(call.mid(note.size()).toInt() + 1);
            continue;
        }
        steps << call;
    }
    return steps;
}
