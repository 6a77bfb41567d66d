#pragma once

#include <concepts>

#include "platform/math/random.h"
#include "platform/math/vector.h"

/// Random values up to `to`: an int never reaches it, a float and each axis of a vector may.
namespace ZAvedureve::SRandom {

namespace Random = platform::Random;

template <class T>
concept Drawable =
    std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, platform::Vector3>;

template <Drawable T>
T RandomFrom(T to, std::type_identity_t<T> from) {
  if constexpr (std::same_as<T, platform::Vector3>) {
    return Map(RandomFrom<float>, to, from);
  } else {
    return Random::Range(from, to);
  }
}

template <Drawable T>
T RandomFromZero(T to) {
  return RandomFrom(to, T());
}

template <Drawable T>
T RandomFromMinus(T to) {
  if constexpr (std::same_as<T, int>) {
    // Unsigned, since the lowest int has no negative.
    return RandomFrom(to, static_cast<int>(0u - to));
  } else {
    return RandomFrom(to, -to);
  }
}

}  // namespace ZAvedureve::SRandom
