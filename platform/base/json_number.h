#pragma once

#include <string_view>

namespace platform {

/// The double nearest to the text of a JSON number. One too close to zero for a double gives zero,
/// with its sign; one beyond the range of a double raises JsonError.
double ReadJsonNumber(std::string_view text);

}  // namespace platform
