/*
 * Lets callers log any value: LogValue wraps it without making text, and an implementation of ILog
 * decides what becomes of it. The shorthands add only their level and end in the virtual Log or,
 * by way of Compose, in LogFormat. Exceptions take a route of their own, with the log's own tag
 * filled in when the caller gives none.
 */
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/nullable.h"
#include "platform/base/format.h"

namespace ZAvedureve {

enum class SLogType : std::int32_t { Development, Debug, Info, Warning, Error };

// Keep these in the order of the enumerators, which count from 0: Warning is 3 and so the fourth
// name.
constexpr auto NamesOf(SLogType) {
  return platform::ConsecutiveNames("Development", "Debug", "Info", "Warning", "Error");
}

/// A tag or a message of any type, which becomes text only when somebody asks. It refers to its
/// value, so it is for arguments only.
class LogValue : public platform::FormatArgument {
 public:
  // Not explicit, which lets a text, a number or an exception be passed straight to Log.
  template <class T>
  LogValue(const T& value)
      : platform::FormatArgument(value), missing_(ZAvedureve::IsMissing(value)) {
    // Goes by the static type: an exception passed by pointer or as an exception_ptr leaves this
    // null.
    if constexpr (std::derived_from<T, std::exception>) exception_ = &value;
  }

  bool IsMissing() const { return missing_; }
  /// The value itself when it is an exception, else null.
  const std::exception* AsException() const { return exception_; }

 private:
  bool missing_;
  const std::exception* exception_ = nullptr;
};

/// Something to log to. The forms without a tag use its own.
class ILog {
 public:
  virtual ~ILog() = default;

  virtual std::string Tag() const = 0;
  virtual void SetTag(std::string tag) = 0;

  virtual void Log(SLogType level, const LogValue& message) = 0;
  virtual void Log(SLogType level, std::string_view tag, const LogValue& message) = 0;
  virtual void LogFormat(SLogType level, std::string_view format,
                         std::span<const platform::FormatArgument> arguments) = 0;
  virtual void Exception(std::string_view tag, const std::exception& error) = 0;

  void Debug(const LogValue& message) { Log(SLogType::Debug, message); }
  void Debug(std::string_view tag, const LogValue& message) { Log(SLogType::Debug, tag, message); }
  void DebugFormat(std::string_view format, const auto&... arguments) {
    Compose(SLogType::Debug, format, arguments...);
  }

  void Warn(const LogValue& message) { Log(SLogType::Warning, message); }
  void Warn(std::string_view tag, const LogValue& message) { Log(SLogType::Warning, tag, message); }
  void WarnFormat(std::string_view format, const auto&... arguments) {
    Compose(SLogType::Warning, format, arguments...);
  }

  void Error(const LogValue& message) { Log(SLogType::Error, message); }
  void Error(std::string_view tag, const LogValue& message) { Log(SLogType::Error, tag, message); }
  void ErrorFormat(std::string_view format, const auto&... arguments) {
    Compose(SLogType::Error, format, arguments...);
  }

  // The string from Tag() lives only until the inner call returns, so an implementation must copy
  // a tag it keeps.
  void Exception(const std::exception& error) { Exception(Tag(), error); }
  /// A null `error` raises NullReferenceError.
  void Exception(const std::exception_ptr& error) { Exception(Tag(), error); }
  void Exception(std::string_view tag, const std::exception_ptr& error);

 protected:
  void Compose(SLogType level, std::string_view format, const auto&... arguments) {
    // The array is a temporary that ends with this call, so LogFormat must finish with the
    // arguments before it returns. Without arguments the span is empty.
    LogFormat(level, format,
              std::array<platform::FormatArgument, sizeof...(arguments)>{
                  platform::FormatArgument(arguments)...});
  }
};

}  // namespace ZAvedureve
