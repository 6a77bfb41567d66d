#pragma once

#include <string_view>

namespace platform {

/// How numbers and dates are written.
struct Culture {
  char decimalSeparator = '.';
  char groupSeparator = ',';
  std::string_view dateTimePattern = "MM/dd/yyyy HH:mm:ss";

  /// The same on every device: for whatever is stored or sent.
  static const Culture& Invariant();

  /// The user's: the decimal separator of the process's locale, and year-month-day dates.
  /// A ServiceScope<const Culture> replaces it.
  static const Culture& Device();
};

}  // namespace platform
