/*
 * Filters lines by level and raises events for those that pass: first the logger's own, then the
 * process-wide ones for errors and exceptions. The mutex guards tag and context only while they
 * are read or replaced, so handlers run without it and may call back into the logger. RawLog skips
 * all of this and writes to the console.
 */
#include "framework/core/s_logger.h"

#include "platform/base/console.h"
#include "platform/base/scope_exit.h"

namespace ZAvedureve {

using platform::Console;
using platform::EngineObject;
using platform::Format;
using platform::FormatArgument;
using platform::FormatList;
using platform::LineKind;
using platform::Ref;
using platform::ScopeExit;

void SLogger::RawLog(std::string_view message) {
  // Two threads at once would each put back what the other has switched off.
  static std::recursive_mutex mutex;
  const std::lock_guard lock(mutex);
  // Declared after the lock and so destroyed before it: the setting is back, even after an
  // exception, before another thread gets in.
  const ScopeExit restore([before = Console::HasStackTrace(LineKind::Information)] {
    Console::SetHasStackTrace(LineKind::Information, before);
  });
  Console::SetHasStackTrace(LineKind::Information, false);
  Console::Information(message);
}

void SLogger::RawLog(std::string_view tag, std::string_view message) {
  RawLog(Format("[{0}] {1}", tag, message));
}

std::string SLogger::Tag() const {
  const std::lock_guard lock(mutex_);
  return tag_;
}

void SLogger::SetTag(std::string tag) {
  const std::lock_guard lock(mutex_);
  tag_ = std::move(tag);
}

Ref<EngineObject> SLogger::Context() const {
  const std::lock_guard lock(mutex_);
  return context_;
}

// The parameter outlives the lock, so the ref swapped into it is dropped after the unlock.
void SLogger::SetContext(Ref<EngineObject> context) {
  const std::lock_guard lock(mutex_);
  // The old one may be the last ref to an asset, which must not go under the lock.
  std::swap(context_, context);
}

void SLogger::Log(SLogType level, const LogValue& message) {
  // Tag() gives a copy that lives until the call ends, so a handler may call SetTag while others
  // still read the tag.
  if (Passes(level)) Log(level, Tag(), message);
}

void SLogger::Log(SLogType level, std::string_view tag, const LogValue& message) {
  if (!Passes(level)) return;
  onLogging.Raise(level, tag, message);
  // The test spares turning the message into text when nobody listens.
  if (level == SLogType::Error && onError.HasSubscribers()) onError.Raise(tag, message.ToString());
}

void SLogger::LogFormat(SLogType level, std::string_view format,
                        std::span<const FormatArgument> arguments) {
  if (Passes(level)) Log(level, FormatList(format, arguments));
}

void SLogger::Exception(std::string_view tag, const std::exception& error) {
  if (!Passes(SLogType::Error)) return;
  // A handler that throws here keeps onException from being raised.
  onLogging.Raise(SLogType::Error, tag, error);
  onException.Raise(tag, error);
}

}  // namespace ZAvedureve
