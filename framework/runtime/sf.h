#pragma once

#include "platform/scene/transform.h"

namespace ZAvedureve::SF {

/// The root under which the framework puts objects of its own. It is kept across scene loads, and
/// made whenever there is none. Frame thread only.
platform::Ref<platform::Transform> Hidden();

}  // namespace ZAvedureve::SF
