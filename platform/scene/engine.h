#pragma once

#include <memory>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/event.h"
#include "platform/base/service.h"
#include "platform/scene/application.h"

namespace platform {

/// Runs frames. While it exists, the thread that made it is the frame thread, and Time, Input,
/// Screen, Application and Scenes are its own. There is one at a time.
class Engine {
 public:
  explicit Engine(ApplicationSettings settings = {}, const Clock& clock = Clock::System());
  /// Announces the quit, destroys every object, and drops the tasks that wait for a frame.
  ~Engine();

  static Engine& Current() { return Service<Engine>::Get(); }

  /// Input, first-frame callbacks, physics steps, per-frame callbacks, fibers and task
  /// continuations, animators, late callbacks, drawing, end-of-frame waits, destruction. Raises
  /// InvalidOperationError from inside a frame.
  void RunFrame();

  /// This engine's own `T`, made on first use and destroyed after the last object: the place for
  /// what a layer would otherwise keep in statics.
  template <class T>
  static T& State() {
    static const std::size_t slot = NewStateSlot();
    Engine& engine = Current();
    if (slot >= engine.slots_.size() || !engine.slots_[slot]) [[unlikely]] {
      engine.AddState(slot, std::make_shared<T>());
    }
    return *static_cast<T*>(engine.slots_[slot]);
  }

  /// The scene objects and components that take up memory.
  std::size_t ObjectCount() const;

  /// For the layers above: where pointer events are handed out, and where the frame is drawn.
  Event<> onInput, onDraw;

 private:
  struct Parts;

  static std::size_t NewStateSlot();
  void AddState(std::size_t slot, std::shared_ptr<void> state);

  ServiceScope<Engine> scope_;
  std::unique_ptr<Parts> parts_;
  std::vector<void*> slots_;
  std::vector<std::shared_ptr<void>> states_;
  bool inFrame_ = false;
};

}  // namespace platform
