#pragma once

#include "platform/graphics/camera.h"

// Interfaces for behaviours. An event starts at the graphic under the pointer and goes to the
// nearest object, from there upwards, that has running handlers for it: to all of those, and no
// further. An error out of a handler is logged.

namespace platform {

/// In screen pixels from the lower left corner.
struct PointerEvent {
  Vector2 position;
  /// Where the pointer last went down.
  Vector2 pressPosition;
  /// Of the wheel, in notches: positive to see what lies further up, or further left.
  Vector2 scroll;
};

class PressHandler {
 public:
  virtual ~PressHandler() = default;

  virtual void OnPointerDown(const PointerEvent& event) = 0;
  /// Wherever the pointer is by then, and as soon as another object's drag takes over.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

class ClickHandler {
 public:
  virtual ~ClickHandler() = default;

  /// Down and up on this object, with no drag between.
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;

  /// The pointer has gone down, and any drag will come to this object.
  virtual void OnDragPossible(const PointerEvent& /*event*/) {}
  /// Just before the first OnDrag, once the pointer has moved a few units.
  virtual void OnDragBegin(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
};

/// Attracts no drag, but hears the end of those that a DragHandler on its object gets.
class DragEndHandler {
 public:
  virtual ~DragEndHandler() = default;

  virtual void OnDragEnd(const PointerEvent& event) = 0;
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;

  virtual void OnWheel(const PointerEvent& event) = 0;
};

class HoverHandler {
 public:
  virtual ~HoverHandler() = default;

  virtual void OnPointerEnter(const PointerEvent& event) = 0;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// Can let the pointer through the graphics on and below its object. It is asked even when it is
/// disabled.
class HitFilter {
 public:
  virtual ~HitFilter() = default;

  /// `eventCamera` draws the canvas, and is null for an overlay.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) = 0;
};

}  // namespace platform
