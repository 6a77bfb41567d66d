#pragma once

#include <functional>
#include <string>

#include "framework/tween/s_tween_state.h"
#include "platform/reflect/type.h"

namespace tests {

/// A property as the type registry knows it.
struct PropertyName {
  /// "position", or "position.x" for a part of it.
  std::string path;
  /// The saved members that may change with it, between blanks.
  std::string follows;
};

/// Both forms of a shortcut, bound to a target and two values.
struct BoundShortcut {
  std::function<ZAvedureve::STweenState&()> firstToSecond, backToFirst;
  platform::Value first, second;
};

void CheckBoundShortcut(platform::Instance owner, const PropertyName& name,
                        const BoundShortcut& shortcut);

/// Expects that the shortcut, given `target`, takes that property of `owner` from one value to the
/// other, that its other form takes it back, and that nothing else moves.
template <class T, class Owner>
void CheckShortcut(const auto& shortcut, const auto& target, const platform::Ref<Owner>& owner,
                   const PropertyName& name, T first, T second) {
  using ZAvedureve::STweenState;
  const auto there = [&]() -> STweenState& { return shortcut(target, first, second, 2); };
  const auto back = [&]() -> STweenState& { return shortcut(target, first, 2); };
  CheckBoundShortcut(platform::Instance::Of(*owner), name,
                     {there, back, platform::Value::Of(first), platform::Value::Of(second)});
}

}  // namespace tests
