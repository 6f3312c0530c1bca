// The note being heard during playback, drawn in its column of the score view on pale green, as the edit
// box pctEdit draws the cursor's note on light yellow: its head and its hole stand out as the music goes.
#pragma once

#include "editor/edit_box_draw.h"
#include "editor/editor_scope.h"

#include <QImage>
#include <QWidget>

class PlayedNoteBox : public QWidget {
    Q_OBJECT
public:
    PlayedNoteBox(EditorScope& scope, DrawingScope drawing, QWidget* scoreView);

    // Shows record `record` with its column at `left` and its line at `lineTop` (twips of the score view);
    // record 0 hides the box.
    void ShowNote(int record, int left, int lineTop);
    int Record() const { return record_; }
    const QImage& Drawing() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EditorScope scope_;
    DrawingScope drawing_;
    QImage image_;
    int record_ = 0;
};
