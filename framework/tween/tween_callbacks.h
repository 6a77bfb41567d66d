#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "platform/scene/engine_object.h"

namespace ZAvedureve {

class STweenState;

/// A tween's delegater: it is told whatever the interfaces below that it implements ask for.
class ITweenCallback {
 public:
  virtual ~ITweenCallback() = default;
};

class ITweenStart : public virtual ITweenCallback {
 public:
  virtual void OnTweenStart(STweenState& state) = 0;
};

/// Not told while the tween has an update handler that answers with a bool.
class ITweenUpdate : public virtual ITweenCallback {
 public:
  virtual void OnTweenUpdate(STweenState& state) = 0;
};

class ITweenComplete : public virtual ITweenCallback {
 public:
  virtual void OnTweenComplete(STweenState& state) = 0;
};

class ITweenCancel : public virtual ITweenCallback {
 public:
  virtual void OnTweenCancel(STweenState& state) = 0;
};

/// Hears a cancel as OnTweenComplete too, unless it also implements ITweenCancel.
class ITweenCompleteOrCancel : public ITweenComplete {};

/// Holds an ITweenCallback: an engine object for as long as it is live, any other as a co-owner.
class TweenDelegater {
 public:
  TweenDelegater() = default;
  template <std::derived_from<ITweenCallback> T>
  TweenDelegater(const platform::Ref<T>& object) : engineObject_(object) {}
  template <std::derived_from<ITweenCallback> T>
  TweenDelegater(std::shared_ptr<T> object) : shared_(std::move(object)) {}

  /// Null unless it implements that interface.
  template <class Interface>
  Interface* As() const {
    return dynamic_cast<Interface*>(shared_ ? shared_.get() : engineObject_.Get());
  }

 private:
  platform::Ref<ITweenCallback> engineObject_;
  std::shared_ptr<ITweenCallback> shared_;
};

}  // namespace ZAvedureve
