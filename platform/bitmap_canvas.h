// An off-screen picture drawn through the surface at 15 twips a pixel and taken as a Windows bitmap.
#pragma once

#include "platform/surface.h"

#include <QByteArray>
#include <QString>

class BitmapCanvas {
public:
    virtual ~BitmapCanvas() = default;
    // A new white picture of (widthTwips / 15) x (heightTwips / 15) pixels and its surface, valid until
    // the next Start or TakeBmp.
    virtual Surface& Start(int widthTwips, int heightTwips) = 0;
    // The picture drawn since Start as the bytes of a BMP file; empty when it could not be encoded.
    virtual QByteArray TakeBmp() = 0;
    // Whether the file at `path` can be read as a picture.
    virtual bool IsPicture(const QString& path) const = 0;
};
