#pragma once

#include <functional>

#include "framework/tween/s_easing.h"
#include "platform/graphics/texture.h"

/// Preview pictures of easing curves. Frame thread only.
namespace ZAvedureve::EasingImage {

inline constexpr int width = 100, height = 100;
/// The rows left below the value 0 and above the value 1, for curves that overshoot.
inline constexpr int limitPixel = 20;
inline constexpr platform::Color backgroundColor{0.5f, 0.5f, 0.5f, 1};
inline constexpr platform::Color lineColor{0, 1, 1, 1};
inline constexpr platform::Color limitColor{0.6f, 0.6f, 0.6f, 1};

/// Made once for each kind, and again if it has been destroyed.
platform::Ref<platform::Texture2D> Get(SEasingType type);

platform::Ref<platform::Texture2D> Make(const std::function<float(float)>& func);

}  // namespace ZAvedureve::EasingImage
