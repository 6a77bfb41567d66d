/*
 * Does calendar and time zone arithmetic on one count of 100 ns ticks since 0001-01-01. The
 * constructor from fields checks its own input; other results go through FromTicks, which throws
 * outside the range, and conversions that should stop at the ends clamp before they call it.
 * Instants sought from local readings stay raw ticks until then, since they may lie outside the
 * range.
 */
#include "platform/base/date_time.h"

#include <algorithm>
#include <ctime>

#include "platform/base/error.h"

namespace platform {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kDayAfterLast = chrono::year(10000) / 1 / 1;
// 3,652,059 days of 864,000,000,000 ticks, less one: 3,155,378,975,999,999,999.
constexpr std::int64_t kLastTick = TimeSpan(kDayAfterLast - kFirstDay).count() - 1;
constexpr TimeSpan kUnixEpoch = chrono::sys_days() - kFirstDay;

DateTime Shifted(DateTime time, TimeSpan span, DateTimeKind kind) {
  return DateTime::FromTicks(std::clamp<std::int64_t>(time.Ticks() + span.count(), 0, kLastTick),
                             kind);
}

/// `utcTicks` count from the zero date-time and may lie outside the range.
TimeSpan LocalOffsetAt(std::int64_t utcTicks) {
  // Rounds down, also before 1970: one tick before the epoch belongs to second -1, not to second
  // 0.
  const std::time_t seconds =
      chrono::floor<chrono::seconds>(TimeSpan(utcTicks) - kUnixEpoch).count();
  std::tm local{};
  localtime_r(&seconds, &local);
  // Whole minutes, as ISO 8601 can write them; zones had odd seconds before they were standardised.
  return chrono::minutes(local.tm_gmtoff / 60);
}

/// The instant that a reading of the device's clock stands for, in ticks that may lie outside the
/// range: stopping at its ends would make the offset between the two wrong.
std::int64_t UtcTicksOfLocal(DateTime local) {
  // The offset depends on the instant that is sought: estimate it, then ask again.
  const std::int64_t estimate = local.Ticks() - LocalOffsetAt(local.Ticks()).count();
  // Say clocks fall back from +2 h to +1 h at 01:00 UTC, and the reading is 01:30 that day. Taken
  // as UTC it gives +1 h and the estimate 00:30; at 00:30 UTC the offset is still +2 h, so the
  // answer is 23:30 of the day before.
  return local.Ticks() - LocalOffsetAt(estimate).count();
}

}  // namespace

DateTime::DateTime(const Fields& fields, DateTimeKind kind) : kind_(kind) {
  const auto within = [](auto value, auto first, auto last) {
    return value >= first && value <= last;
  };
  const auto date = chrono::year(fields.year) / fields.month / fields.day;
  // The plain ints are checked as well as the date, because the chrono types hold narrower values
  // and an oversized int could come out as a valid one. date.ok() then catches days that the month
  // lacks, such as 31 April.
  if (!within(fields.year, 1, 9999) || !within(fields.month, 1, 12) || !within(fields.day, 1, 31) ||
      !date.ok() || !within(fields.hour, 0, 23) || !within(fields.minute, 0, 59) ||
      !within(fields.second, 0, 59) || !within(fields.fraction.count(), 0, 9'999'999)) {
    throw OutOfRangeError("No such date or time");
  }
  ticks_ = (chrono::sys_days(date) - kFirstDay + chrono::hours(fields.hour) +
            chrono::minutes(fields.minute) + chrono::seconds(fields.second) + fields.fraction)
               .count();
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
  if (ticks < 0 || ticks > kLastTick) throw OutOfRangeError("Not in the years 1 to 9999");
  DateTime time;
  time.ticks_ = ticks;
  time.kind_ = kind;
  return time;
}

DateTime DateTime::UtcNow() {
  const auto sinceEpoch = chrono::floor<TimeSpan>(chrono::system_clock::now().time_since_epoch());
  return FromTicks((kUnixEpoch + sinceEpoch).count(), DateTimeKind::Utc);
}

DateTime::Fields DateTime::Split() const {
  const auto days = chrono::floor<chrono::days>(TimeSpan(ticks_));
  const chrono::year_month_day date(kFirstDay + days);
  const chrono::hh_mm_ss clock(TimeSpan(ticks_) - days);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count()),
          clock.subseconds()};
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return Shifted(*this, LocalOffsetAt(ticks_), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // Clamped first, because FromTicks would throw for an instant just outside the range.
  return FromTicks(std::clamp<std::int64_t>(UtcTicksOfLocal(*this), 0, kLastTick),
                   DateTimeKind::Utc);
}

DateTime DateTime::operator+(TimeSpan span) const {
  // The cap keeps the sum from overflowing int64 for huge spans. As ticks_ is never negative,
  // adding kLastTick + 1 still lands past the end, so FromTicks throws as it should.
  return FromTicks(ticks_ + std::min(span.count(), kLastTick + 1), kind_);
}

DateTime DateTime::operator-(TimeSpan span) const {
  // The mirror case: subtracting a hugely negative span would overflow, and the cap still ends
  // past the range.
  return FromTicks(ticks_ - std::max(span.count(), -kLastTick - 1), kind_);
}

DateTime OffsetDateTime::ToUniversalTime() const {
  return Shifted(reading, -offset, DateTimeKind::Utc);
}

DateTime OffsetDateTime::ToLocalTime() const {
  // Uses the throwing operators, not Shifted, so an instant outside the range is reported and not
  // moved to the nearest end.
  const DateTime utc = DateTime::FromTicks((reading - offset).Ticks(), DateTimeKind::Utc);
  return DateTime::FromTicks((utc + LocalOffsetAt(utc.Ticks())).Ticks(), DateTimeKind::Local);
}

OffsetDateTime OffsetDateTime::FromLocal(DateTime reading) {
  const std::int64_t utcTicks = UtcTicksOfLocal(reading);
  if (utcTicks < 0 || utcTicks > kLastTick) throw OutOfRangeError("Not in the years 1 to 9999");
  // The cast loses nothing, since LocalOffsetAt gives whole minutes. A reading of 01:30 for the
  // instant 23:30 of the day before gives 120.
  return {reading, chrono::duration_cast<chrono::minutes>(TimeSpan(reading.Ticks() - utcTicks))};
}

}  // namespace platform
