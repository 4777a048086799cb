#pragma once

#include "runtime/raster.h"

#include <QImage>

namespace ui {

// The raster's pixels seen as an image, without a copy: the raster must
// outlive the image and keep its size.
inline QImage imageOf(const runtime::Raster& raster)
{
    return QImage(reinterpret_cast<const uchar*>(raster.pixels.data()), raster.width, raster.height,
                  raster.width * static_cast<int>(sizeof(runtime::Rgb)), QImage::Format_ARGB32);
}

}  // namespace ui
