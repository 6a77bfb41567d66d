#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/culture.h"

namespace platform {

/// A length of time in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

enum class DateTimeKind { Unspecified, Utc, Local };

/// A reading of the Gregorian calendar and clock in the years 1 to 9999. The default is the zero
/// date-time, 0001-01-01 00:00:00. Leaving the range raises OutOfRangeError. Comparisons look at
/// the reading alone, not at its kind.
class DateTime {
 public:
  struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    TimeSpan fraction{};
  };

  constexpr DateTime() = default;
  explicit DateTime(const Fields& fields, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified)
      : DateTime(Fields{year, month, day, hour, minute, second}, kind) {}

  static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime Now() { return UtcNow().ToLocalTime(); }
  static DateTime UtcNow();

  /// Reads ISO 8601, an HTTP date, or a date-time as either culture writes it. A text in UTC
  /// gives a UTC time, one with an offset the device's local time, any other an unspecified one.
  /// A text with an offset whose instant, or the device's reading of it, lies outside the years 1
  /// to 9999 is refused.
  static std::optional<DateTime> TryParse(std::string_view text);
  /// As TryParse, but raises FormatError.
  static DateTime Parse(std::string_view text);
  /// Reads "Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT" or
  /// "Sun Nov  6 08:49:37 1994", as a UTC time.
  static std::optional<DateTime> TryParseHttp(std::string_view text);

  /// Since the zero date-time.
  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  Fields Split() const;

  /// An unspecified time counts as UTC here, and as local in ToUniversalTime. Both stop at the ends
  /// of the range.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;

  /// The pattern's letters are yyyy, yy, MMM, MM, M, ddd, dd, d, HH, H, mm, m, ss, s and up to
  /// seven f; everything else is copied. An empty pattern is the culture's.
  std::string ToString(std::string_view pattern = {},
                       const Culture& culture = Culture::Device()) const;
  /// With as much of the fraction as is not zero, then "Z" or the local offset as the kind says.
  /// Raises OutOfRangeError for a local time whose instant lies outside the years 1 to 9999.
  std::string ToIso8601() const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const;
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

/// A clock reading together with that clock's lead over UTC.
struct OffsetDateTime {
  DateTime reading;
  std::chrono::minutes offset{};

  /// Reads what DateTime::TryParse reads; a text without an offset is in the device's zone. A text
  /// whose instant lies outside the years 1 to 9999 is refused.
  static std::optional<OffsetDateTime> TryParse(std::string_view text);
  /// A reading of the device's clock, whatever its kind, with the lead that clock had then. Raises
  /// OutOfRangeError when the instant lies outside the years 1 to 9999.
  static OffsetDateTime FromLocal(DateTime reading);

  DateTime ToUniversalTime() const;
  /// The same instant on the device's clock. Raises OutOfRangeError when the instant, or that
  /// reading of it, lies outside the years 1 to 9999.
  DateTime ToLocalTime() const;
  /// ISO 8601.
  std::string ToString() const;
  bool operator==(const OffsetDateTime&) const = default;
};

}  // namespace platform
