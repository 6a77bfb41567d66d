#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "platform/scene/component.h"

namespace platform {

/// The passes of a frame that call behaviours, in their order.
enum class Pass { FirstFrame, PhysicsStep, Frame, Animation, LateFrame };
inline constexpr std::size_t kPassCount = 5;

/// A component with an enabled switch and callbacks. A callback may change anything in any scene,
/// destroy its own component or load another scene; an error out of it is logged and costs nothing
/// else.
class Behaviour : public Component {
 public:
  static void Describe(TypeBuilder<Behaviour>& type);

  /// Its own switch, whatever the state of its scene object.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  /// True from the start of OnEnable to the start of OnDisable.
  bool IsRunning() const { return running_; }

 protected:
  Behaviour() = default;

  /// Once, enabled or not, when its object is first active. Objects that become active together
  /// are all created before any is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, at the start of the first frame that finds it running; the other per-frame callbacks
  /// begin only then.
  virtual void OnFirstFrame() {}
  virtual void OnDisable() {}
  /// After OnDisable, and only if it was created.
  virtual void OnDestroy() {}

  /// These reach only running behaviours.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  /// The size or pivot of its rect transform has changed.
  virtual void OnRectChanged() {}
  /// Its object, or one above it, has another parent.
  virtual void OnParentChanged() {}
  /// Its object has gained or lost a child, or their order has changed.
  virtual void OnChildrenChanged() {}
  /// A child of its object has been switched on or off, or has another size or pivot.
  virtual void OnChildChanged() {}

 private:
  friend class Lifecycle;

  // A behaviour that does not override one of these leaves that pass at the first call, and costs
  // nothing from then on. They are private so that an override cannot call them.
  virtual void OnPhysicsStep() { LeavePass(Pass::PhysicsStep); }
  virtual void OnFrame() { LeavePass(Pass::Frame); }
  virtual void OnAnimate() { LeavePass(Pass::Animation); }
  virtual void OnLateFrame() { LeavePass(Pass::LateFrame); }

  /// Its object has become inactive, or it is being destroyed.
  virtual void StopWork() {}

  void LeavePass(Pass pass);

  enum class Creation : std::uint8_t { Pending, UnderWay, Done };

  /// Its place in each pass, counted from 1; 0 when it is not in it.
  std::array<std::uint32_t, kPassCount> places_{};
  std::bitset<kPassCount> passesLeft_;
  Creation creation_ = Creation::Pending;
  bool enabled_ = true, running_ = false, dying_ = false;
};

}  // namespace platform
