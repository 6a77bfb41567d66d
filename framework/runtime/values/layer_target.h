#pragma once

#include "platform/reflect/type.h"

namespace ZAvedureve {

/// A layer mask as a component's setting.
struct LayerTarget {
  static void Describe(platform::TypeBuilder<LayerTarget>& type) {
    type.Field("value", &LayerTarget::value);
  }

  constexpr LayerTarget(int mask = 0) : value(mask) {}
  constexpr operator int() const { return value; }

  int value;
};

}  // namespace ZAvedureve
