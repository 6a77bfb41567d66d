#pragma once

#include <array>
#include <optional>

#include "platform/ui/scrollbar.h"

namespace platform {

/// What a scroll view does at the ends of its content.
enum class ScrollMovement { Elastic, Clamped };

constexpr auto NamesOf(ScrollMovement) { return ConsecutiveNames("Elastic", "Clamped"); }

/// A scroll view: moves its content inside the viewport, which is the content's parent and usually
/// has a Mask. Content that fits rests at the top and the left. It is dragged by any graphic on or
/// below its object, and moves in the late pass, on unscaled time.
class ScrollRect : public UiElement,
                   public DragHandler,
                   public DragEndHandler,
                   public WheelHandler {
 public:
  static void Describe(TypeBuilder<ScrollRect>& type);

  /// Null without content.
  Ref<RectTransform> Viewport() const;

  /// 1 at the left or top end, and for content that fits; 0 at the other end; beyond those while
  /// the content is pulled out. Setting it stops the movement.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float position) { ScrollTo(0, position); }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float position) { ScrollTo(1, position); }

  /// Of the content, in units a second.
  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }

  void OnDragPossible(const PointerEvent&) override { velocity_ = {}; }
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override { drag_.reset(); }
  void OnWheel(const PointerEvent& event) override;

  Ref<RectTransform> content;
  bool horizontal = true, vertical = true;
  ScrollMovement movement = ScrollMovement::Elastic;
  /// The time constant of springing back, in seconds.
  float elasticity = 0.06f;
  bool inertia = true;
  /// The share of its velocity that is left after a second.
  float decelerationRate = 0.15f;
  /// Units for each notch of the wheel.
  float scrollSensitivity = 60;

  /// Their values are the normalised position, so they run RightToLeft and BottomToTop.
  Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;
  /// For scene data and tweens; the view does not place its bars.
  float horizontalScrollbarSpacing = 0, verticalScrollbarSpacing = 0;

  /// With the normalised position, in the late pass of its first frame and of each in which the
  /// content has moved or a size has changed.
  SceneEvent<Vector2> onValueChanged;

 protected:
  void OnDisable() override;

 private:
  /// The content's place on one axis.
  struct Travel {
    float Overshoot() const;
    float Normalized() const { return range > 0 ? 1 - offset / range : 1; }

    /// From the left or top end; at rest from 0 to the range.
    float offset = 0, range = 0;
    float viewSize = 0;

    bool operator==(const Travel&) const = default;
  };

  struct Drag {
    Vector2 startOffset;
    /// The content's, in the frame before.
    Vector2 lastPosition;
  };

  void OnLateFrame() override;

  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  Travel TravelOn(int axis) const;
  void SetOffset(int axis, float offset);
  void ScrollTo(int axis, float normalized);
  void TrackVelocity(float seconds);
  void Coast(int axis, float seconds);
  void KeepInStep(int axis, Scrollbar& bar);

  Vector2 velocity_;
  std::optional<Drag> drag_;
  std::optional<std::array<Travel, 2>> announced_;
  /// What each bar was last given: any other value is the user's.
  std::array<std::optional<float>, 2> barValues_;
};

}  // namespace platform
