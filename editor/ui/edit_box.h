// The note edit box pctEdit: the note being entered drawn over its column of the score view, blinking
// every 400 ms while it owns the keyboard, and the keys pressed in it handed to the note entry.
#pragma once

#include "editor/edit_box_draw.h"
#include "editor/editor_scope.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

class EditBox : public QWidget {
    Q_OBJECT
public:
    EditBox(EditorScope& scope, DrawingScope drawing, QWidget* parent = nullptr);

    // Whether the box shows: a hidden box keeps its place in the keyboard focus and lets clicks through
    // to the score view, so that moving it never takes the keyboard away.
    void SetShown(bool shown);
    bool Shown() const { return shown_; }
    // Draws NoteBuffer (DrawEditBox), or the background only.
    void PaintNote();
    void PaintBackground();
    const QImage& Drawing() const { return image_; }
    // Twips a pixel of the box shows: the score view's zoom.
    double UnitTwips() const;

    // The blink timer `Edit`.
    QTimer Edit;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Tab does not move the keyboard away from the note.
    bool focusNextPrevChild(bool next) override;

private:
    // Sizes the box for the zoom of the moment.
    void FitToZoom();
    void PrepareImage();
    static bool AMenuIsActive();

    EditorScope scope_;
    DrawingScope drawing_;
    QImage image_;
    bool shown_ = false;
};
