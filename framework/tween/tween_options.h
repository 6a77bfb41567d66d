#pragma once

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/tween/object_identity.h"
#include "framework/tween/s_easing.h"
#include "framework/tween/tween_callbacks.h"
#include "platform/math/curve.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/scene_object.h"

namespace ZAvedureve {

/// `Clamp` repeats from the start, `PingPong` there and back.
enum class SLoopType : std::uint8_t { Once, Clamp, PingPong };

constexpr auto NamesOf(SLoopType) {
  return platform::ConsecutiveNames("Once", "Clamp", "PingPong");
}

/// What goes back to the pools when a tween ends, as flags.
enum class STweenReleasable : std::uint8_t { None, State, Action, All };

constexpr auto NamesOf(STweenReleasable) {
  return platform::ConsecutiveNames("None", "State", "Action", "All");
}

constexpr STweenReleasable operator|(STweenReleasable a, STweenReleasable b) {
  return static_cast<STweenReleasable>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool Includes(STweenReleasable flags, STweenReleasable part) {
  return (flags | part) == flags;
}

using TweenHandler = std::function<void()>;
using TweenObjectHandler = std::function<void(const std::any&)>;
using EaseFunction = std::function<float(float)>;

/// A function without arguments that answers with a bool.
template <class Function>
concept Condition = requires(Function function) {
  { function() } -> std::same_as<bool>;
};

/// For STweenState::Set.
struct TweenOptions {
  std::string tag;
  ObjectIdentity r;
  float delay = 0;
  bool beginApply = false;
  int loop = 1;
  SLoopType loopType = SLoopType::Once;
  /// A scene object or a behaviour; anything else is ignored.
  platform::Ref<platform::EngineObject> check;
  /// The first that is given of the function, the curve and the kind.
  EaseFunction easeFunc;
  SEasingType ease = SEasingType::linear;
  std::optional<platform::Curve> easeCurve;
  TweenHandler start, update, complete, cancel;
  TweenObjectHandler startObj, updateObj, completeObj;
  std::any startArg, updateArg, completeArg;
  TweenDelegater delegater;
};

}  // namespace ZAvedureve
