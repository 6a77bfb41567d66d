#pragma once

#include "framework/core/prelude.h"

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

}  // namespace ZAvedureve
