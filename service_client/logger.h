#pragma once

#include <atomic>
#include <exception>
#include <string>
#include <string_view>

#include "platform/base/format.h"

namespace CVA::Utils {

/// The service client's log, on the engine's console. Any thread.
class Logger {
 public:
  /// Off at first.
  static bool EnableDebugLog() { return enableDebugLog_; }
  static void SetEnableDebugLog(bool value) { enableDebugLog_ = value; }

  /// An information line, never with a stack trace.
  static void Debug(std::string_view txt);
  static void Error(std::string_view txt);
  static void Exception(const std::exception& error);

  /// Formats and writes a debug line, only while those are enabled.
  template <class... Arguments>
  static void Trace(std::string_view pattern, const Arguments&... arguments) {
    if (EnableDebugLog()) Debug(platform::Format(pattern, arguments...));
  }

 private:
  static inline std::atomic<bool> enableDebugLog_ = false;
};

/// Formats as its text with "***" for the value of every "token=".
struct MaskedTokens {
  std::string_view text;
  std::string ToString() const;
};

}  // namespace CVA::Utils
