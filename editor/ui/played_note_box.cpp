// The box of the note being heard.
#include "editor/ui/played_note_box.h"

#include "editor/cursor.h"
#include "platform/paint/qpainter_surface.h"
#include "render/zoom.h"

#include <QPainter>
#include <cmath>

namespace {

// Records 2 and up are the events.
constexpr int kFirstEventRecord = 2;

} // namespace

PlayedNoteBox::PlayedNoteBox(EditorScopeSource scope, DrawingScopeSource drawing, QWidget* scoreView)
    : QWidget(scoreView), scope_(std::move(scope)), drawing_(std::move(drawing)) {
    setObjectName(QStringLiteral("shpJouée"));
    // Clicks go through to the score view, as on the marker.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void PlayedNoteBox::ShowNote(int record, int left, int lineTop) {
    const EditorScope scope = scope_();
    const DrawingScope drawing = drawing_();
    if (record < kFirstEventRecord || record > kLastRecord) {
        record_ = 0;
        hide();
        return;
    }
    const double unit = ZoomedTwipsPerPixel(scope.display.ZoomPercent);
    const auto pixels = [unit](int twips) { return static_cast<int>(std::lround(twips / unit)); };
    const QRect place(pixels(left), pixels(lineTop), pixels(kEditBoxWidth), pixels(kEditBoxHeight));
    // Playback asks at every tick of its timer: the note heard already shown there is not drawn again.
    if (!isHidden() && record == record_ && place == geometry())
        return;
    record_ = record;
    setGeometry(place);
    NoteBufferRecord note;
    LoadNoteBuffer(scope.score, record, note);
    const double ratio = devicePixelRatioF();
    image_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(ratio);
    if (EditBoxSeesThrough(drawing, note, record)) {
        image_.fill(SeeThroughColor(kPlayedNoteColor));
    } else {
        QPainter painter(&image_);
        QPainterSurface surface(painter, QSizeF(size()), unit, ratio);
        DrawEditBox(drawing, note, surface, kPlayedNoteColor, record);
    }
    show();
    raise();
    update();
}

void PlayedNoteBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), image_);
}
