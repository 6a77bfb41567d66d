#pragma once

#include "platform/ui/selectable.h"

namespace platform {

/// Which way a value grows.
enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

constexpr auto NamesOf(TrackDirection) {
  return ConsecutiveNames("LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom");
}

/// A control whose handle is dragged along a track: the handle's parent or, without a handle, the
/// control's own rectangle. It moves the handle by its anchors.
class TrackControl : public Selectable, public DragHandler {
 public:
  static void Describe(TypeBuilder<TrackControl>& type);

  TrackDirection Direction() const { return direction_; }
  void SetDirection(TrackDirection direction) { ChangeLook(direction_, direction); }
  const Ref<RectTransform>& Handle() const { return handle_; }
  void SetHandle(Ref<RectTransform> handle) { ChangeLook(handle_, std::move(handle)); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  SceneEvent<float> onValueChanged;

 protected:
  /// Fractions of the track, from the end where values are least.
  struct Span {
    float start = 0, length = 0;
  };

  void OnEnable() override;

  virtual Span HandleSpan() const = 0;
  /// The user wants the handle to start there, on the track or not.
  virtual void MoveHandleTo(float start) = 0;
  virtual void ShowValue();

  void AnchorTo(const Ref<RectTransform>& part, Span span) const;

  template <class T>
  bool ChangeLook(T& setting, std::type_identity_t<T> value) {
    const bool changed = Change(setting, std::move(value));
    if (changed && IsRunning()) ShowValue();
    return changed;
  }

 private:
  int AxisIndex() const { return direction_ < TrackDirection::BottomToTop ? 0 : 1; }
  bool IsReversed() const;
  float FractionAt(Vector2 screenPoint) const;

  TrackDirection direction_ = TrackDirection::LeftToRight;
  Ref<RectTransform> handle_;
  /// From the handle's start to where the pointer holds it.
  float grip_ = 0;
};

}  // namespace platform
