#pragma once

#include "platform/scene/time.h"

namespace ZAvedureve::STime {

/// Seconds since the engine's start, whatever the time scale.
inline float unscaledTime() { return Time::UnscaledNow(); }

}  // namespace ZAvedureve::STime
