/*
 * Reads date-times from numeric, HTTP and asctime texts, and writes them by pattern or as ISO
 * 8601. A Scanner cuts pieces off the front of a view, the reading functions fill DateTime::Fields
 * from them, and Checked turns the fields into a Reading, or into nothing when they are out of
 * range. The public parsers then decide what becomes of a written offset. Writing splits the time
 * once and replaces each run of equal letters through PatternText.
 */
#include <algorithm>
#include <array>

#include "platform/base/date_time.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace platform {
namespace {

using std::chrono::minutes;

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> kDaysFromMonday = {"Mon", "Tue", "Wed", "Thu",
                                                             "Fri", "Sat", "Sun"};
constexpr std::size_t kFractionDigits = 7;

/// Takes pieces off the front of a text; each operation tells whether its piece was there.
struct Scanner {
  std::string_view rest;

  bool Take(std::string_view piece) {
    if (!EqualsIgnoringCase(rest.substr(0, piece.size()), piece)) return false;
    rest.remove_prefix(piece.size());
    return true;
  }

  // Stops after `mostDigits` and leaves further digits in `rest`. Too few digits give false, but
  // those read are already gone from `rest`, so a caller that tries another form must start again
  // from the whole text.
  bool TakeNumber(int& value, int fewestDigits, int mostDigits) {
    int digits = 0;
    for (value = 0; digits < mostDigits && !rest.empty() && IsDigit(rest.front()); ++digits) {
      value = value * 10 + (rest.front() - '0');
      rest.remove_prefix(1);
    }
    return digits >= fewestDigits;
  }

  bool TakeClock(DateTime::Fields& fields) {
    if (!(TakeNumber(fields.hour, 1, 2) && Take(":") && TakeNumber(fields.minute, 2, 2))) {
      return false;
    }
    if (!Take(":")) return true;
    if (!TakeNumber(fields.second, 2, 2)) return false;
    if (!Take(".")) return true;
    int digits = 0;
    TimeSpan place = std::chrono::seconds(1);
    // Each digit counts a tenth of the one before: ".25" adds 2 times 0.1 s and 5 times 0.01 s.
    // Digits finer than a tick add nothing, since `place` has by then been divided down to zero.
    for (int digit = 0; TakeNumber(digit, 1, 1); ++digits) fields.fraction += digit * (place /= 10);
    return digits > 0;
  }

  bool TakeMonth(int& month) {
    // The search calls Take for one name after another and stops at the first that fits, so at
    // most one name is removed. "Nov" is at index 10 and gives 11.
    const auto found = std::ranges::find_if(kMonths, [this](auto name) { return Take(name); });
    month = static_cast<int>(found - kMonths.begin()) + 1;
    return found != kMonths.end();
  }
};

struct Reading {
  DateTime time;
  std::optional<minutes> offset;
};

std::optional<Reading> Checked(const DateTime::Fields& fields, DateTimeKind kind,
                               std::optional<minutes> offset = std::nullopt) {
  try {
    const DateTime reading(fields, kind);
    // The instant must lie in the range too; taking the offset away raises when it does not.
    if (offset) static_cast<void>(reading - *offset);
    return Reading{reading, offset};
  } catch (const OutOfRangeError&) {
    return std::nullopt;
  }
}

std::optional<Reading> ReadNumeric(std::string_view text) {
  DateTime::Fields at;
  Scanner in{text};
  if (!(in.TakeNumber(at.year, 4, 4) && in.Take("-") && in.TakeNumber(at.month, 1, 2) &&
        in.Take("-") && in.TakeNumber(at.day, 1, 2))) {
    in = {text};
    if (!(in.TakeNumber(at.month, 1, 2) && in.Take("/") && in.TakeNumber(at.day, 1, 2) &&
          in.Take("/") && in.TakeNumber(at.year, 4, 4))) {
      return std::nullopt;
    }
  }
  if ((in.Take("T") || in.Take(" ")) && !in.TakeClock(at)) return std::nullopt;

  in.rest = Trim(in.rest);
  if (in.rest.empty()) return Checked(at, DateTimeKind::Unspecified);
  if (EqualsIgnoringCase(in.rest, "Z")) return Checked(at, DateTimeKind::Utc);

  const bool behind = in.Take("-");
  int hour = 0, minute = 0;
  if (!(behind || in.Take("+")) || !in.TakeNumber(hour, 2, 2)) return std::nullopt;
  // Minutes may be left out, or written with or without a colon: "+05", "+0530" and "+05:30" pass,
  // but "+05:" does not.
  if ((in.Take(":") || !in.rest.empty()) && !in.TakeNumber(minute, 2, 2)) return std::nullopt;
  if (!in.rest.empty() || hour > 14 || minute > 59) return std::nullopt;
  // The sign covers hours and minutes together: "-05:30" gives -(5 * 60 + 30) = -330 minutes. The
  // reading stays as written, with the offset beside it.
  return Checked(at, DateTimeKind::Unspecified, minutes(hour * 60 + minute) * (behind ? -1 : 1));
}

/// "Sun, 06 Nov 1994 08:49:37 GMT", or "Sunday, 06-Nov-94 08:49:37 GMT".
std::optional<Reading> ReadDayBeforeMonth(std::string_view text) {
  DateTime::Fields at;
  // Without a comma, find gives npos, and npos + 1 wraps to 0, so the whole text is kept.
  Scanner in{Trim(text.substr(text.find(',') + 1))};  // The weekday says nothing new.
  const auto takeGap = [&] { return in.Take(" ") || in.Take("-"); };
  if (!(in.TakeNumber(at.day, 1, 2) && takeGap() && in.TakeMonth(at.month) && takeGap())) {
    return std::nullopt;
  }

  // The number of characters taken tells a two-digit year from a longer one, which the value alone
  // can't: "94" becomes 1994 and "69" becomes 2069, but "0094" stays 94.
  const std::size_t lengthBeforeYear = in.rest.size();
  if (!in.TakeNumber(at.year, 2, 4)) return std::nullopt;
  if (lengthBeforeYear - in.rest.size() == 2) at.year += at.year < 70 ? 2000 : 1900;
  if (!(in.Take(" ") && in.TakeClock(at) && (in.Take(" GMT") || in.Take(" UTC"))) ||
      !in.rest.empty()) {
    return std::nullopt;
  }
  return Checked(at, DateTimeKind::Utc);
}

/// "Sun Nov  6 08:49:37 1994", as C's asctime writes it, in UTC.
std::optional<Reading> ReadAsctime(std::string_view text) {
  DateTime::Fields at;
  Scanner in{Trim(text)};
  const bool hasWeekday =
      std::ranges::any_of(kDaysFromMonday, [&](auto name) { return in.Take(name); });
  if (!(hasWeekday && in.Take(" ") && in.TakeMonth(at.month) && in.Take(" "))) return std::nullopt;
  in.Take(" ");  // Pads a day below 10.
  if (!(in.TakeNumber(at.day, 1, 2) && in.Take(" ") && in.TakeClock(at) && in.Take(" ") &&
        in.TakeNumber(at.year, 4, 4) && in.rest.empty())) {
    return std::nullopt;
  }
  return Checked(at, DateTimeKind::Utc);
}

/// The three forms that HTTP accepts.
std::optional<Reading> ReadHttp(std::string_view text) {
  const auto reading = ReadDayBeforeMonth(text);
  return reading ? reading : ReadAsctime(text);
}

std::optional<Reading> ReadAny(std::string_view text) {
  const auto numeric = ReadNumeric(Trim(text));
  return numeric ? numeric : ReadHttp(text);
}

/// What `count` of one pattern letter in a row stand for.
std::string PatternText(char letter, std::size_t count, DateTime time, const DateTime::Fields& at) {
  // Pads with zeros and never shortens: 6 with a count of 2 gives "06", and 11 with a count of 1
  // stays "11". The min keeps the unsigned subtraction from wrapping.
  const auto padded = [count](int value) {
    const std::string digits = std::to_string(value);
    return std::string(count - std::min(count, digits.size()), '0') + digits;
  };
  // Whole days since tick 0, with day 0 taken as a Monday: day 8 gives 1, which is "Tue".
  const auto weekday = TimeSpan(time.Ticks()) / std::chrono::days(1) % 7;
  switch (letter) {
    case 'y': return padded(count <= 2 ? at.year % 100 : at.year);
    case 'M': return count >= 3 ? std::string(kMonths[at.month - 1]) : padded(at.month);
    case 'd': return count >= 3 ? std::string(kDaysFromMonday[weekday]) : padded(at.day);
    case 'H': return padded(at.hour);
    case 'm': return padded(at.minute);
    case 's': return padded(at.second);
    case 'f':
      if (count > kFractionDigits) throw FormatError("A date-time has seven fraction digits");
      // Writing all seven digits first keeps the leading zeros: 500000 ticks give "0500000", which
      // "fff" cuts to "050" without rounding.
      return ToText(at.fraction.count(), "D7").substr(0, count);
    default: return std::string(count, letter);
  }
}

std::string IsoReading(DateTime time) {
  std::string text = time.ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
  // The full stop ends the search, so zeros of the seconds stay: "08:49:30.2500000" becomes
  // "08:49:30.25". With no fraction "08:49:30." is left, and the next line drops its stop.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  const auto reading = ReadAny(text);
  if (!reading) return std::nullopt;
  if (!reading->offset) return reading->time;
  try {
    // The move to local time may leave the range even though Checked found the instant inside it.
    return OffsetDateTime{reading->time, *reading->offset}.ToLocalTime();
  } catch (const OutOfRangeError&) {
    return std::nullopt;
  }
}

DateTime DateTime::Parse(std::string_view text) {
  if (const auto time = TryParse(text)) return *time;
  throw FormatError(Format("'{0}' is no date-time", text));
}

std::optional<DateTime> DateTime::TryParseHttp(std::string_view text) {
  const auto reading = ReadHttp(text);
  return reading ? std::optional(reading->time) : std::nullopt;
}

std::string DateTime::ToString(std::string_view pattern, const Culture& culture) const {
  if (pattern.empty()) pattern = culture.dateTimePattern;
  const Fields fields = Split();
  std::string text;
  while (!pattern.empty()) {
    // When the run reaches the end, find_first_not_of gives npos, which min turns into the length.
    // "yyyy-MM" falls into runs of 4, 1 and 2.
    const std::size_t run = std::min(pattern.find_first_not_of(pattern.front()), pattern.size());
    text += PatternText(pattern.front(), run, *this, fields);
    pattern.remove_prefix(run);
  }
  return text;
}

std::string DateTime::ToIso8601() const {
  if (kind_ == DateTimeKind::Local) return OffsetDateTime::FromLocal(*this).ToString();
  return IsoReading(*this) + (kind_ == DateTimeKind::Utc ? "Z" : "");
}

std::optional<OffsetDateTime> OffsetDateTime::TryParse(std::string_view text) {
  const auto reading = ReadAny(text);
  if (!reading) return std::nullopt;
  if (reading->offset) return OffsetDateTime{reading->time, *reading->offset};
  try {
    return OffsetDateTime::FromLocal(reading->time);
  } catch (const OutOfRangeError&) {
    return std::nullopt;
  }
}

std::string OffsetDateTime::ToString() const {
  // The sign is written apart, because -30 minutes divided by 60 gives 0 hours and would lose it.
  // An offset of -330 becomes 330, then 5 and 30, and so "-05:30".
  const auto total = std::chrono::abs(offset).count();
  return Format("{0}{1}{2:D2}:{3:D2}", IsoReading(reading), offset < minutes(0) ? '-' : '+',
                total / 60, total % 60);
}

}  // namespace platform
