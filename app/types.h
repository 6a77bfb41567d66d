#pragma once

namespace Tavo::Vazodez {

/// Makes the app's components, and all that they stand on, known to scene files.
void RegisterAppTypes();

}  // namespace Tavo::Vazodez
