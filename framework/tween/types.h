#pragma once

namespace ZAvedureve {

/// Makes this layer's types, and those of the layers below, known to scene files.
void RegisterTweenTypes();

}  // namespace ZAvedureve
