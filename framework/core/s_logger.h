#pragma once

#include <atomic>
#include <exception>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/i_log.h"
#include "platform/base/event.h"
#include "platform/scene/engine_object.h"

namespace ZAvedureve {

/// A ref or a pointer to an engine object: what a line can be about.
template <class T>
concept LogContext =
    std::convertible_to<T, platform::Ref<platform::EngineObject>> && !std::is_null_pointer_v<T>;

/// Hands the lines that pass the process's filter to its handlers, and writes nowhere itself. A
/// filtered line is never turned into text. An error out of a handler goes on to whoever logged.
/// Any thread.
class SLogger final : public ILog {
 public:
  /// Lines below this level are dropped.
  static inline std::atomic<SLogType> logType = SLogType::Info;

  // These hear every logger, after its own handlers; exceptions do not reach `onError`. They are
  // never destroyed, because threads log while the process exits.
  static inline auto& onError = *new platform::Event<std::string_view, std::string_view>;
  static inline auto& onException = *new platform::Event<std::string_view, const std::exception&>;

  static bool Passes(SLogType level) { return logType.load(std::memory_order_relaxed) <= level; }
  static bool IsDevelopment() { return Passes(SLogType::Development); }
  static bool IsDebug() { return Passes(SLogType::Debug); }
  static bool IsInfo() { return Passes(SLogType::Info); }
  static bool IsWarning() { return Passes(SLogType::Warning); }

  /// Straight to the console, past the filter and the handlers, and without a stack trace.
  static void RawLog(std::string_view message);
  static void RawLog(std::string_view tag, std::string_view message);

  /// A text is its own tag, an engine object gives its name, a type its short name, and anything
  /// else the short name of its type. A missing source raises NullReferenceError.
  template <class Source>
  static std::string TagOf(const Source& source);

  /// Tagged as TagOf says, except that a missing text leaves the tag empty; an engine object also
  /// becomes the context.
  template <class Source>
  explicit SLogger(const Source& source) : tag_(OwnTagOf(source)) {
    if constexpr (LogContext<Source>) context_ = source;
  }
  SLogger(std::string tag, platform::Ref<platform::EngineObject> context)
      : tag_(std::move(tag)), context_(std::move(context)) {}

  std::string Tag() const override;
  void SetTag(std::string tag) override;

  /// The object that lines are about, for handlers to read while they run.
  platform::Ref<platform::EngineObject> Context() const;
  void SetContext(platform::Ref<platform::EngineObject> context);

  void Log(SLogType level, const LogValue& message) override;
  void Log(SLogType level, std::string_view tag, const LogValue& message) override;
  void LogFormat(SLogType level, std::string_view format,
                 std::span<const platform::FormatArgument> arguments) override;
  void Exception(std::string_view tag, const std::exception& error) override;
  using ILog::Exception;

  void Develog(const LogValue& message) { Log(SLogType::Development, message); }
  void Develog(std::string_view tag, const LogValue& message) {
    Log(SLogType::Development, tag, message);
  }
  void DevelogFormat(std::string_view format, const auto&... arguments) {
    Compose(SLogType::Development, format, arguments...);
  }

  void Info(const LogValue& message) { Log(SLogType::Info, message); }
  void Info(std::string_view tag, const LogValue& message) { Log(SLogType::Info, tag, message); }
  void InfoFormat(std::string_view format, const auto&... arguments) {
    Compose(SLogType::Info, format, arguments...);
  }

  /// Level, tag and message.
  platform::Event<SLogType, std::string_view, const LogValue&> onLogging;

 private:
  template <class Source>
  static std::string OwnTagOf(const Source& source) {
    if constexpr (std::convertible_to<const Source&, std::string_view>) {
      if (IsMissing(source)) return {};
    }
    return TagOf(source);
  }

  mutable std::mutex mutex_;
  std::string tag_;
  platform::Ref<platform::EngineObject> context_;
};

template <class Source>
std::string SLogger::TagOf(const Source& source) {
  if (IsMissing(source))
    throw platform::NullReferenceError("There is nothing to name a logger after");
  if constexpr (std::convertible_to<const Source&, std::string_view>) {
    return platform::ToText(source);
  } else if constexpr (std::derived_from<Source, platform::EngineObject> ||
                       std::same_as<Source, platform::Type>) {
    return source.Name();
  } else if constexpr (std::same_as<Source, std::type_info>) {
    return platform::ShortTypeName(source);
  } else if constexpr (Nullable<Source>) {
    return TagOf(*source);
  } else {
    return platform::ShortTypeName(typeid(source));
  }
}

}  // namespace ZAvedureve
