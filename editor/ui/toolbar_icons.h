// The pictures of the toolbar buttons, drawn as vectors so they stay sharp at every screen scale.
#pragma once

#include <QIcon>
#include <QString>

// The logical size of a toolbar picture, in pixels at 100 %.
constexpr int kToolbarIconSize = 22;

// The picture of the button with this description, drawn at each size and scale when first shown (100 % and
// 200 % give the renderings below); an empty icon for a description without artwork.
QIcon ToolbarIcon(const QString& description);
// One rendering of that picture at a device-pixel ratio (1 or 2), as the icon holds it.
QPixmap ToolbarPixmap(const QString& description, qreal devicePixelRatio);
// Whether this description has artwork.
bool HasToolbarArtwork(const QString& description);
