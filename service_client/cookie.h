#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date_time.h"

// Cookies, and the texts in which they travel and are saved.

namespace CVA::Utils {

struct Cookie {
  std::string Name, Value;
  /// Local time; the zero date-time for none.
  platform::DateTime Expires;
  std::string Domain, Path;
  bool Secure = false, HttpOnly = false;
};

/// The entries, one for each cookie, of a "set-cookie" text.
std::vector<std::string> SplitCookies(std::string_view text);

/// Raises FormatError for an entry without a name.
Cookie CreateCookie(std::string_view entry);

/// "name=value", then the day of the expiry if there is one, then ",".
std::string SavedEntry(const Cookie& cookie);

/// The entries of a saved text, or of its older forms, which had ";" or "|" between cookies.
std::vector<std::string> SplitSavedCookies(std::string_view text);

/// Undoes the escaping that SavedEntry gives to the rare cookie that holds a separator itself.
void UnescapeSaved(std::string_view entry, Cookie& cookie);

/// Formats as any of these texts with "***" for whatever may be a cookie's value.
struct MaskedCookies {
  std::string_view text;
  std::string ToString() const;
};

}  // namespace CVA::Utils
