#pragma once

namespace platform {}

namespace ZAvedureve {

using namespace platform;

}  // namespace ZAvedureve
