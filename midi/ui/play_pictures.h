// The pictures of the play bar (the image list imglBarre, numbered from 1) and of the marker shpLecture,
// drawn for the screen's pixel ratio so that they stay sharp at any scale.
#pragma once

#include <QPixmap>

// 22 x 22 pixels at a pixel ratio of 1.
constexpr int kPlayPictureSize = 22;

// Picture `number` of imglBarre: 1 play, 3 play from the note, 5 pause, 7 stop; the same under the mouse
// 2, 4, 6, 8; pressed 9, 10, 11, 12 (9 is also play while playing, 11 pause while paused). An unknown
// number gives an empty picture.
QPixmap PlayBarPicture(int number, qreal devicePixelRatio);
// The marker under the note being heard: 195 x 120 twips.
QPixmap MarkerPicture(qreal devicePixelRatio);
