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

/// Formats a cookie text for the log, with "***" for the value of every cookie, whatever its name.
/// The attributes behind a cookie are shown as they are.
struct MaskedCookies {
  enum class Form {
    /// Nothing but cookies, between ";".
    CookieHeader,
    /// Cookies between ",", each followed by its attributes behind ";"; also one entry of such a
    /// text or of a saved one.
    SetCookieHeader,
    /// A saved text, in its present form or in one of the older ones.
    Saved,
  };

  std::string_view text;
  Form form;
  std::string ToString() const;
};

}  // namespace CVA::Utils
