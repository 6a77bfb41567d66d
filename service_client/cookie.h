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

/// As CreateCookie, for an entry of a saved text, with the escaping of SavedEntry undone.
Cookie CreateSavedCookie(std::string_view entry);

/// Formats a cookie text for the log, with "***" for whatever the reader of its form takes for a
/// cookie's value. The attributes behind a cookie are shown as they are read, but for an expiry
/// that is no date and a name that is no attribute's: those may well hold a value.
struct MaskedCookies {
  enum class Form {
    /// Read by SplitCookies.
    SetCookieHeader,
    /// Read by SplitSavedCookies.
    Saved,
    /// One entry of either.
    Entry,
  };

  std::string_view text;
  Form form;
  std::string ToString() const;
};

}  // namespace CVA::Utils
