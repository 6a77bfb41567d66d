#pragma once

#include <memory>
#include <vector>

#include "platform/base/fiber.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"

namespace platform {

struct FiberRun;

/// Names a fiber that was started; it stays set after the fiber has ended.
class FiberHandle {
 public:
  FiberHandle() = default;

  explicit operator bool() const { return run_ != nullptr; }
  bool IsRunning() const;

 private:
  friend class ScriptComponent;

  std::shared_ptr<FiberRun> run_;
};

/// A behaviour that runs fibers. They stop when its object becomes inactive or it is destroyed, not
/// when it is merely disabled.
class ScriptComponent : public Behaviour {
 public:
  static void Describe(TypeBuilder<ScriptComponent>& type);

  /// Runs the fiber to its first wait. On an inactive object it logs an error and starts nothing.
  FiberHandle StartFiber(Fiber fiber);
  /// A fiber that stops itself runs on to its next wait and ends there.
  void StopFiber(const FiberHandle& handle);
  void StopAllFibers();

 protected:
  ScriptComponent() = default;

 private:
  void StopWork() final { StopAllFibers(); }

  std::vector<std::shared_ptr<FiberRun>> fibers_;
};

}  // namespace platform
