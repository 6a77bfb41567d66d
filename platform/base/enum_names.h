#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

// An enumeration gets names, for formatting, scene files and reflection, from a function beside it
// (a friend, when it is nested in a class):
//
//   constexpr auto NamesOf(Axis) { return ConsecutiveNames("X", "Y", "Z"); }
//   constexpr auto NamesOf(Sign) { return EnumNames({{Sign::Minus, "Minus"}, {Sign::Plus,
//   "Plus"}}); }

namespace platform {

struct EnumEntry {
  template <class Value>
  constexpr EnumEntry(Value value, std::string_view name)
      : value(static_cast<std::int64_t>(value)), name(name) {}

  std::int64_t value;
  std::string_view name;
};

template <std::size_t Count>
constexpr std::array<EnumEntry, Count> EnumNames(const EnumEntry (&entries)[Count]) {
  return std::to_array(entries);
}

/// Names for the values 0, 1, 2 and so on.
template <class... Names>
constexpr auto ConsecutiveNames(Names... names) {
  int next = 0;
  return std::array{EnumEntry(next++, names)...};
}

/// The named values of an enumeration; none when it has no `NamesOf`.
template <class Enum>
std::span<const EnumEntry> EnumEntries() {
  if constexpr (requires { NamesOf(Enum{}); }) {
    static constexpr auto kEntries = NamesOf(Enum{});
    return kEntries;
  } else {
    return {};
  }
}

constexpr std::optional<std::string_view> FindEnumName(std::span<const EnumEntry> entries,
                                                       std::int64_t value) {
  for (const EnumEntry& entry : entries) {
    if (entry.value == value) return entry.name;
  }
  return std::nullopt;
}

constexpr std::optional<std::int64_t> FindEnumValue(std::span<const EnumEntry> entries,
                                                    std::string_view name) {
  for (const EnumEntry& entry : entries) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

}  // namespace platform
