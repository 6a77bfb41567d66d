/*
 * Writes log lines to the console and masks token values in texts meant for it.
 */
#include "service_client/logger.h"

#include <algorithm>
#include <mutex>

#include "platform/base/console.h"
#include "platform/base/scope_exit.h"

namespace CVA::Utils {

using namespace platform;

void Logger::Debug(std::string_view txt) {
  // Two threads at once could each put back what the other had set.
  static std::recursive_mutex mutex;
  const std::lock_guard lock(mutex);
  const bool hadStackTrace = Console::HasStackTrace(LineKind::Information);
  Console::SetHasStackTrace(LineKind::Information, false);
  // Destroyed before `lock`, so the old setting is back before another thread gets in, even if
  // writing raises an error.
  const ScopeExit restorer(
      [=] { Console::SetHasStackTrace(LineKind::Information, hadStackTrace); });
  Console::Information(txt);
}

void Logger::Error(std::string_view txt) { Console::Error(txt); }

void Logger::Exception(const std::exception& error) { Console::Exception(error); }

std::string MaskedTokens::ToString() const {
  constexpr std::string_view kParameter = "token=";
  std::string masked;
  std::string_view rest = text;
  for (std::size_t found; (found = rest.find(kParameter)) != rest.npos;) {
    const std::size_t value = found + kParameter.size();
    masked.append(rest.substr(0, value)).append("***");
    // Drops the value but keeps the character that ends it: "token=abc&x=1" becomes
    // "token=***&x=1". Without such a character the value runs to the end of the text.
    rest.remove_prefix(std::min(rest.find_first_of("&# \"<\r\n", value), rest.size()));
  }
  return masked.append(rest);
}

}  // namespace CVA::Utils
