#pragma once

#include "platform/math/rect.h"
#include "platform/scene/transform.h"

namespace platform {

enum class Axis { Horizontal, Vertical };

constexpr auto NamesOf(Axis) { return ConsecutiveNames("Horizontal", "Vertical"); }

/// A transform with a rectangle that follows its parent's. The anchors are two points of the
/// parent's rectangle and the pivot one of its own, all as fractions from the lower left corner.
/// Under a plain transform, or at the root, the parent's rectangle is a point.
class RectTransform final : public Transform {
 public:
  static void Describe(TypeBuilder<RectTransform>& type);

  /// In its own space, whose origin is the pivot.
  const Rect& GetRect() const { return rect_; }

  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 anchor) { Adjust(anchorMin_, anchor); }
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 anchor) { Adjust(anchorMax_, anchor); }
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot) { Adjust(pivot_, pivot); }

  /// From the point between the anchors that answers to the pivot, to the pivot.
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 position) { Adjust(anchoredPosition_, position); }
  Vector3 AnchoredPosition3D() const { return WithZ(anchoredPosition_, LocalPosition().z); }
  void SetAnchoredPosition3D(Vector3 position);

  /// How much larger it is than the span of the anchors.
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 size) { Adjust(sizeDelta_, size); }
  /// Gives the rectangle this width or height, whatever the anchors are.
  void SetSize(Axis axis, float size);

  /// From the lower anchor to the lower left corner, and from the upper one to the upper right
  /// corner. Setting one leaves the other corner where it is.
  Vector2 OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
  void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
  Vector2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
  void SetOffsets(Vector2 min, Vector2 max);

 private:
  friend class SceneObject;
  friend class Stage;
  friend class Transform;

  RectTransform() : Transform(true) {}

  /// The rectangle between the anchors, in the parent's space.
  Rect AnchorSpan() const;
  void Adjust(Vector2& setting, Vector2 value);
  void UpdateRect();
  void UpdateAnchoredPosition();

  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_, sizeDelta_{100, 100};
  Rect rect_{-50, -50, 100, 100};
};

}  // namespace platform
