#pragma once

namespace platform {

/// Makes this layer's types, and those of the layers below, known to scene files.
void RegisterGraphicsTypes();

}  // namespace platform
