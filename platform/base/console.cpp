/*
 * Builds each log line, adds the call stack where the line's kind asks for it, and hands the
 * result to subscribers or else to standard error. Exceptions are turned into text and then take
 * the same path through Write. The settings per kind are atomics, so one thread may change them
 * while others log.
 */
#include "platform/base/console.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include "platform/base/format.h"

namespace platform {
namespace {

std::atomic<bool>& StackTraceSetting(LineKind kind) {
  static std::array<std::atomic<bool>, NamesOf(LineKind()).size()> settings;
  // The enumerator's value is the index; at() throws for a value that has no name in NamesOf.
  return settings.at(static_cast<std::size_t>(kind));
}

std::string FunctionAt(void* address) {
  Dl_info symbol{};
  if (!dladdr(address, &symbol) || !symbol.dli_sname) {
    return Format("0x{0:x}", reinterpret_cast<std::uintptr_t>(address));
  }
  // __cxa_demangle allocates its result with malloc, hence free; null means that the name could
  // not be demangled.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr), &std::free);
  return demangled ? demangled.get() : symbol.dli_sname;
}

}  // namespace

void Console::Write(LineKind kind, std::string_view text) {
  std::string line(text);
  if (HasStackTrace(kind)) line += "\n" + StackTrace();
  // Subscribers get the kind as an argument, so their line has no prefix and no final newline.
  if (OnLine().HasSubscribers()) return OnLine().Raise(kind, line);

  // One write, so that lines from several threads do not mix.
  line = kind == LineKind::Information ? line + "\n" : Format("[{0}] {1}\n", kind, line);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void Console::Exception(const std::exception& error) {
  Write(LineKind::Exception, ErrorText(error));
}

void Console::Exception(const std::exception_ptr& error) {
  Write(LineKind::Exception, ErrorText(error));
}

bool Console::HasStackTrace(LineKind kind) { return StackTraceSetting(kind); }

void Console::SetHasStackTrace(LineKind kind, bool value) { StackTraceSetting(kind) = value; }

Event<LineKind, std::string_view>& Console::OnLine() {
  // Never destroyed: other statics, and the threads that they join, log while the process exits.
  static auto& event = *new Event<LineKind, std::string_view>;
  return event;
}

std::string StackTrace() {
  std::array<void*, 64> frames{};
  const int count = backtrace(frames.data(), frames.size());
  std::string text;
  // Frame 0 is StackTrace itself.
  for (int frame = 1; frame < count; ++frame) text += "  at " + FunctionAt(frames[frame]) + "\n";
  return text;
}

}  // namespace platform
