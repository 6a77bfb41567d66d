#pragma once

#include <string>
#include <string_view>

namespace ZAvedureve::SLoggerUtils {

/// The calling thread's stack, from the caller of the logging classes outwards.
std::string GetStackTrace();

/// What follows the last line of `stack` that is a frame of the logging classes.
std::string_view WithoutLoggingFrames(std::string_view stack);

}  // namespace ZAvedureve::SLoggerUtils
