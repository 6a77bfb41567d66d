#pragma once

#include <memory>
#include <string_view>

#include "framework/core/s_logger.h"

namespace ZAvedureve {

/// Logs through one shared logger. Any thread. Every level has the same forms:
///
///   SLog::Warn([context,] [tag,] message)
///   SLog::WarnCtx(context, [tag,] message)
///   SLog::WarnFormatNT(format, arguments...)
///   SLog::WarnFormat([context,] tag, format, arguments...)
///   SLog::WarnFormat(context, format, arguments...)   unless the first argument is a text
///   SLog::WarnFormatCtx(context, tag, format, arguments...)
///
/// Tags and messages are values of any type; a missing tag is the logger's own, a missing message
/// a blank. The Ctx forms clear the logger's context after the line, the others leave it set. A
/// format is composed even for a line that is dropped, so a malformed one raises at every level.
class SLog {
  /// Sets the logger's context for its own lifetime.
  struct ContextScope {
    explicit ContextScope(platform::Ref<platform::EngineObject> context) {
      Default().SetContext(std::move(context));
    }
    ~ContextScope() { Default().SetContext(nullptr); }
  };

  /// A development line takes a context only in its Ctx forms.
  template <class First, SLogType Level>
  static constexpr bool kIsContext = LogContext<First>&& Level != SLogType::Development;

  template <SLogType Level>
  struct Line {
    void operator()(const LogValue& message) const { Write(Level, nullptr, message); }
    template <class First>
    void operator()(const First& first, const LogValue& message) const {
      if constexpr (kIsContext<First, Level>) {
        (*this)(first, nullptr, message);
      } else {
        Write(Level, first, message);
      }
    }
    template <class Context>
    requires kIsContext<Context, Level>
    void operator()(const Context& context, const LogValue& tag, const LogValue& message) const {
      Default().SetContext(context);
      Write(Level, tag, message);
    }
  };

  template <SLogType Level>
  struct LineCtx {
    void operator()(platform::Ref<platform::EngineObject> context, const LogValue& message) const {
      (*this)(std::move(context), nullptr, message);
    }
    void operator()(platform::Ref<platform::EngineObject> context, const LogValue& tag,
                    const LogValue& message) const {
      const ContextScope scope(std::move(context));
      Write(Level, tag, message);
    }
  };

  template <SLogType Level>
  struct FormatNT {
    void operator()(std::string_view format, const auto&... arguments) const {
      Write(Level, nullptr, platform::Format(format, arguments...));
    }
  };

  template <SLogType Level>
  struct FormatLine {
    template <class First>
    void operator()(const First& first, std::string_view format, const auto&... arguments) const {
      Line<Level>()(first, platform::Format(format, arguments...));
    }
    template <class Context, class Tag, std::convertible_to<std::string_view> Pattern>
    requires kIsContext<Context, Level>
    void operator()(const Context& context, const Tag& tag, const Pattern& format,
                    const auto&... arguments) const {
      Line<Level>()(context, tag, platform::Format(format, arguments...));
    }
  };

  template <SLogType Level>
  struct FormatCtx {
    void operator()(platform::Ref<platform::EngineObject> context, const LogValue& tag,
                    std::string_view format, const auto&... arguments) const {
      LineCtx<Level>()(std::move(context), tag, platform::Format(format, arguments...));
    }
  };

 public:
  static constexpr std::string_view DEFAULT_TAG = "SLog";

  static SLogger& Default();

  /// A new logger without a context, tagged as SLogger::TagOf says.
  static std::unique_ptr<SLogger> GetLogger(const auto& tag) {
    return std::make_unique<SLogger>(SLogger::TagOf(tag));
  }

  static constexpr Line<SLogType::Development> Develog{};
  static constexpr LineCtx<SLogType::Development> DevelogCtx{};
  static constexpr FormatNT<SLogType::Development> DevelogFormatNT{};
  static constexpr FormatLine<SLogType::Development> DevelogFormat{};
  static constexpr FormatCtx<SLogType::Development> DevelogFormatCtx{};
  static void DevelogFormatNTCtx(platform::Ref<platform::EngineObject> context,
                                 std::string_view format, const auto&... arguments) {
    DevelogFormatCtx(std::move(context), nullptr, format, arguments...);
  }

  static constexpr Line<SLogType::Debug> Debug{};
  static constexpr LineCtx<SLogType::Debug> DebugCtx{};
  static constexpr FormatNT<SLogType::Debug> DebugFormatNT{};
  static constexpr FormatLine<SLogType::Debug> DebugFormat{};
  static constexpr FormatCtx<SLogType::Debug> DebugFormatCtx{};

  static constexpr Line<SLogType::Info> Info{};
  static constexpr LineCtx<SLogType::Info> InfoCtx{};
  static constexpr FormatNT<SLogType::Info> InfoFormatNT{};
  static constexpr FormatLine<SLogType::Info> InfoFormat{};
  static constexpr FormatCtx<SLogType::Info> InfoFormatCtx{};

  static constexpr Line<SLogType::Warning> Warn{};
  static constexpr LineCtx<SLogType::Warning> WarnCtx{};
  static constexpr FormatNT<SLogType::Warning> WarnFormatNT{};
  static constexpr FormatLine<SLogType::Warning> WarnFormat{};
  static constexpr FormatCtx<SLogType::Warning> WarnFormatCtx{};

  static constexpr Line<SLogType::Error> Error{};
  static constexpr LineCtx<SLogType::Error> ErrorCtx{};
  static constexpr FormatNT<SLogType::Error> ErrorFormatNT{};
  static constexpr FormatLine<SLogType::Error> ErrorFormat{};
  static constexpr FormatCtx<SLogType::Error> ErrorFormatCtx{};

  // Each takes an exception or a std::exception_ptr.
  static void Exception(const auto& error) { Default().Exception(error); }
  template <class First>
  static void Exception(const First& first, const auto& error) {
    if constexpr (LogContext<First>) {
      Exception(first, nullptr, error);
    } else {
      Default().Exception(TagText(first), error);
    }
  }
  static void Exception(platform::Ref<platform::EngineObject> context, const LogValue& tag,
                        const auto& error) {
    Default().SetContext(std::move(context));
    Exception(tag, error);
  }
  static void ExceptionCtx(platform::Ref<platform::EngineObject> context, const auto& error) {
    ExceptionCtx(std::move(context), nullptr, error);
  }
  static void ExceptionCtx(platform::Ref<platform::EngineObject> context, const LogValue& tag,
                           const auto& error) {
    const ContextScope scope(std::move(context));
    Exception(tag, error);
  }
  static void PrintStackTrace(const auto& error, const LogValue& tag = nullptr) {
    Exception(tag, error);
  }

 private:
  static std::string TagText(const LogValue& tag);
  static void Write(SLogType level, const LogValue& tag, const LogValue& message);
};

}  // namespace ZAvedureve
