/*
 * Copies a Qt image into a Picture as RGBA; at four bytes a pixel, its rows need no padding.
 */
#pragma once

#include <QImage>

#include "platform/picture/picture.h"

namespace platform {

inline Picture ToPicture(const QImage& image) {
  const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
  const uchar* bytes = rgba.constBits();
  return {rgba.width(), rgba.height(), {bytes, bytes + rgba.sizeInBytes()}};
}

}  // namespace platform
