#pragma once

namespace platform {}
namespace ZAvedureve {}

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;

}  // namespace Tavo::Vazodez
