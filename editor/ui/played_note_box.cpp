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

PlayedNoteBox::PlayedNoteBox(EditorScope& scope, DrawingScope drawing, QWidget* scoreView)
    : QWidget(scoreView), scope_(scope), drawing_(drawing) {
    setObjectName(QStringLiteral("shpJouée"));
    // Clicks go through to the score view, as on the marker.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void PlayedNoteBox::ShowNote(int record, int left, int lineTop) {
    if (record < kFirstEventRecord || record > kLastRecord) {
        record_ = 0;
        hide();
        return;
    }
    const double unit = ZoomedTwipsPerPixel(scope_.display.ZoomPercent);
    const auto pixels = [unit](int twips) { return static_cast<int>(std::lround(twips / unit)); };
    const QRect place(pixels(left), pixels(lineTop), pixels(kEditBoxWidth), pixels(kEditBoxHeight));
    // Playback asks at every tick of its timer: the note heard already shown there is not drawn again.
    if (!isHidden() && record == record_ && place == geometry())
        return;
    record_ = record;
    setGeometry(place);
    NoteBufferRecord note;
    LoadNoteBuffer(scope_.score, record, note);
    const double ratio = devicePixelRatioF();
    image_ = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image_.setDevicePixelRatio(ratio);
    if (EditBoxSeesThrough(drawing_, note, record)) {
        image_.fill(SeeThroughColor(kPlayedNoteColor));
    } else {
        QPainter painter(&image_);
        QPainterSurface surface(painter, QSizeF(size()), unit, ratio);
        DrawEditBox(drawing_, note, surface, kPlayedNoteColor, record);
    }
    show();
    raise();
    update();
}

void PlayedNoteBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), image_);
}
