#pragma once

#include "platform/scene/rect_transform.h"

// Under a canvas, world coordinates are the pixels of the screen or of the target that it fills.

namespace platform {

constexpr Vector2 ToVector2(Vector2Int whole) {
  return {static_cast<float>(whole.x), static_cast<float>(whole.y)};
}

/// One of nine places in a rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

constexpr auto NamesOf(TextAnchor) {
  return ConsecutiveNames("UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                          "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight");
}

/// The share of spare room that goes to the left of, and above, what is aligned.
constexpr Vector2 LeadingShare(TextAnchor anchor) {
  const int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
  return ToVector2({column, row}) / 2;
}

inline constexpr std::array kAxes = {Axis::Horizontal, Axis::Vertical};

constexpr int IndexOf(Axis axis) { return static_cast<int>(axis); }

/// The part of `whole` that `fractions`, from 0 to 1, marks out.
constexpr Rect PartOf(const Rect& whole, const Rect& fractions) {
  return Rect::FromCorners(whole.PointAt(fractions.Min()), whole.PointAt(fractions.Max()));
}

constexpr Rect Grown(const Rect& rect, Vector2 margin) {
  return Rect::FromCorners(rect.Min() - margin, rect.Max() + margin);
}

inline constexpr Rect kUnitRect{0, 0, 1, 1};

Vector2 ScreenToLocal(const Transform& transform, Vector2 screenPoint);
bool ContainsScreenPoint(const RectTransform& transform, Vector2 screenPoint);

/// The box on the screen around a rectangle in the transform's own space.
Rect ScreenBounds(const Transform& transform, const Rect& local);

/// The box around the rectangles of `root` and its active descendants, in the space of `root`.
Bounds RelativeBounds(const RectTransform& root);

}  // namespace platform
