#pragma once

namespace ZAvedureve {

/// Makes the whole framework, and the platform under it, known to scene files.
void RegisterComponentTypes();

}  // namespace ZAvedureve
