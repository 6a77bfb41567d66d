/*
 * Cuts a stack trace after the last line that names a logging class.
 */
#include "framework/core/s_logger_utils.h"

#include <algorithm>

#include "platform/base/console.h"

namespace ZAvedureve {

using platform::StackTrace;

std::string SLoggerUtils::GetStackTrace() {
  return std::string(WithoutLoggingFrames(StackTrace()));
}

std::string_view SLoggerUtils::WithoutLoggingFrames(std::string_view stack) {
  std::size_t cut = 0;
  for (const std::string_view frame : {"at SLog", "at ZAvedureve::SLog"}) {
    // A frame that is not found gives npos twice and cuts nothing. In "at SLog.A\nat B" the line
    // ends at 9, so the cut is 10 and "at B" remains.
    const std::size_t lineEnd = stack.find('\n', stack.rfind(frame));
    if (lineEnd != stack.npos) cut = std::max(cut, lineEnd + 1);
  }
  return stack.substr(cut);
}

}  // namespace ZAvedureve
