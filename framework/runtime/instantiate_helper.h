#pragma once

#include <chrono>
#include <functional>
#include <type_traits>

#include "platform/base/clock.h"
#include "platform/base/fiber.h"
#include "platform/scene/clone.h"

namespace ZAvedureve::InstantiateHelper {

inline constexpr std::chrono::milliseconds SKIP_INSTANTIATE_TIME{7};

/// A fiber that makes `count` clones and hands each to `onCreate`. After a clone that ends more
/// than SKIP_INSTANTIATE_TIME into a frame's work it waits for the next frame.
template <class T>
platform::Fiber Instantiate(
    platform::Ref<T> original, int count,
    std::type_identity_t<std::function<void(platform::Ref<T>)>> onCreate = nullptr,
    const platform::Clock* clock = &platform::Clock::System()) {
  platform::Duration start = clock->Now();
  for (int made = 0; made < count; ++made) {
    platform::Ref<T> clone = Clone(original);
    if (onCreate) onCreate(std::move(clone));
    if (clock->Now() - start > SKIP_INSTANTIATE_TIME) {
      co_yield platform::NextFrame();
      start = clock->Now();
    }
  }
}

}  // namespace ZAvedureve::InstantiateHelper
