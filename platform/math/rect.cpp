/*
 * Writes rectangles, offsets and boxes as labelled text; the rectangle's asks for the invariant
 * culture, while the other two name no culture.
 */
#include "platform/math/rect.h"

#include "platform/base/format.h"

namespace platform {

std::string Rect::ToString() const {
  return Format(Culture::Invariant(), "(x:{0}, y:{1}, width:{2}, height:{3})", x, y, width, height);
}

std::string RectOffset::ToString() const {
  return Format("(left:{0}, right:{1}, top:{2}, bottom:{3})", left, right, top, bottom);
}

std::string Bounds::ToString() const {
  return Format("(center:{0}, extents:{1})", center, extents);
}

}  // namespace platform
