#pragma once

#include "framework/core/prelude.h"

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;

}  // namespace Tavo::Vazodez
