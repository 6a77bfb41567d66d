/*
 * Writes vectors as components in parentheses, in the invariant culture, so that the text does not
 * vary with the user's language.
 */
#include "platform/math/vector.h"

#include "platform/base/format.h"

namespace platform {

std::string Vector2::ToString() const { return Format(Culture::Invariant(), "({0}, {1})", x, y); }

std::string Vector3::ToString() const {
  return Format(Culture::Invariant(), "({0}, {1}, {2})", x, y, z);
}

std::string Vector4::ToString() const {
  return Format(Culture::Invariant(), "({0}, {1}, {2}, {3})", x, y, z, w);
}

}  // namespace platform
