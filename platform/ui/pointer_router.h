#pragma once

#include "platform/base/event.h"
#include "platform/scene/input.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {

/// Turns the pointer's input, at the start of each frame, into calls of the pointer handlers.
class PointerRouter {
 public:
  PointerRouter();

 private:
  /// Those that hear of a press, as they were found when the pointer went down.
  struct Press {
    Ref<SceneObject> pressed, clicked, dragged;
    /// In pixels.
    float dragThreshold = 0;
    bool isDrag = false;
  };

  void Route(const PointerInput& input);
  void Hover(const Ref<SceneObject>& hit);
  void Down(const Ref<SceneObject>& hit);
  void Move();
  void Up(const Ref<SceneObject>& hit);

  PointerEvent event_;
  Press press_;
  Ref<SceneObject> hovered_;
  ScopedSubscription onInput_;
};

}  // namespace platform
