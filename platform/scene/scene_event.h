#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/scene/engine_object.h"

namespace platform {

/// A call that scene data binds to an event.
struct BoundCall {
  static void Describe(TypeBuilder<BoundCall>& type);

  /// Passes the fixed argument if there is one; else the event's arguments if the method takes
  /// them; else none. A target that is not live is skipped, a method that does not fit raises
  /// MemberNotFoundError.
  void Invoke(std::span<const Instance> eventArguments) const;

  Ref<EngineObject> target;
  /// A described method of the target, or a field or property to set.
  std::string method;
  Value argument;
};

/// The part of a SceneEvent that is scene data.
class BoundCalls {
 public:
  static void Describe(TypeBuilder<BoundCalls>& type);

  std::vector<BoundCall> calls;

 protected:
  void InvokeCalls(std::span<const Instance> arguments) const;
};

/// An event whose listeners come from scene data, and are cloned with it, or subscribe in code.
/// Frame thread only.
template <class... Arguments>
class SceneEvent : public BoundCalls {
 public:
  Subscription Subscribe(std::function<void(Arguments...)> function) {
    return subscribers_.Subscribe(std::move(function));
  }

  /// The bound calls first. An error from a listener goes on to the caller.
  void Raise(Arguments... arguments) const {
    if (!calls.empty()) {
      InvokeCalls(std::array<Instance, sizeof...(Arguments)>{Instance::Of(arguments)...});
    }
    subscribers_.Raise(arguments...);
  }

 private:
  Event<Arguments...> subscribers_;
};

}  // namespace platform
