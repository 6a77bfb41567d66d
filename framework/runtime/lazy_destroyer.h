#pragma once

#include "framework/runtime/s_behaviour.h"

namespace ZAvedureve {

/// Destroys, in its next frame, the objects that any thread has handed in. A second one replaces
/// the first.
class LazyDestroyer final : public SBehaviour {
 public:
  /// Or null. Any thread.
  static platform::Ref<LazyDestroyer> main();

  /// Has the FiberHelper make a LazyDestroyer when there is none. Any thread.
  static void Add(platform::Ref<platform::EngineObject> object);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;
};

}  // namespace ZAvedureve
