#pragma once

#include <array>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/culture.h"
#include "platform/base/enum_names.h"
#include "platform/base/error.h"
#include "platform/base/numeric.h"
#include "platform/base/type_name.h"
#include "platform/base/utf8.h"

namespace platform {
namespace detail {

/// `bits` is the value in two's complement at the width of its own type.
std::string IntegerText(bool negative, std::uint64_t magnitude, std::uint64_t bits,
                        std::string_view format, const Culture& culture);
std::string RealText(float value, std::string_view format, const Culture& culture);
std::string RealText(double value, std::string_view format, const Culture& culture);

}  // namespace detail

/// The text form of any value.
///
/// Numbers take a letter of either case and a count: D (digits, zero-filled), X (hexadecimal),
/// F (decimals) and N (decimals, with groups); another format raises FormatError. Without one a
/// float is the shortest text that reads back the same. A char array's text ends at its first null
/// character, or at its end. Bools are "True" and "False", enumerations their names, missing values
/// empty. A class speaks through `ToString(format, culture)` or `ToString()`; one with neither
/// gives its type's name.
template <class T>
std::string ToText(const T& value, std::string_view format = {},
                   const Culture& culture = Culture::Device()) {
  if constexpr (std::is_null_pointer_v<T> || std::same_as<T, std::nullopt_t>) {
    return {};
  } else if constexpr (std::same_as<T, const char*> || std::same_as<T, char*>) {
    return value ? value : "";
  } else if constexpr (std::is_bounded_array_v<T> &&
                       std::same_as<std::remove_cv_t<std::remove_extent_t<T>>, char>) {
    const std::string_view whole(value, std::extent_v<T>);
    return std::string(whole.substr(0, whole.find('\0')));
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::same_as<T, char>) {
    return std::string(1, value);
  } else if constexpr (Character<T>) {
    return utf8::Encode(std::u32string(1, value));
  } else if constexpr (Integer<T>) {
    const bool negative = std::is_signed_v<T> && static_cast<std::int64_t>(value) < 0;
    const auto wide = static_cast<std::uint64_t>(+value);
    return detail::IntegerText(negative, negative ? 0 - wide : wide,
                               static_cast<std::make_unsigned_t<T>>(value), format, culture);
  } else if constexpr (std::same_as<T, float>) {
    return detail::RealText(value, format, culture);
  } else if constexpr (std::floating_point<T>) {
    return detail::RealText(static_cast<double>(value), format, culture);
  } else if constexpr (std::is_enum_v<T>) {
    const auto name = FindEnumName(EnumEntries<T>(), static_cast<std::int64_t>(value));
    if (name && format.empty()) return std::string(*name);
    return ToText(+static_cast<std::underlying_type_t<T>>(value), format, culture);
  } else if constexpr (requires { value.ToString(format, culture); }) {
    return value.ToString(format, culture);
  } else if constexpr (requires { value.ToString(); }) {
    return value.ToString();
  } else if constexpr (std::derived_from<T, std::exception> ||
                       std::same_as<T, std::exception_ptr>) {
    return ErrorText(value);
  } else if constexpr (requires { *value, static_cast<bool>(value); }) {
    return value ? ToText(*value, format, culture) : std::string();
  } else {
    return ShortTypeName(typeid(value));
  }
}

/// Refers to a value of any type, which must outlive it, and gives its text on demand.
class FormatArgument {
 public:
  template <class T>
  FormatArgument(const T& value)
      : value_(static_cast<const void*>(&value)),
        text_([](const void* erased, std::string_view format, const Culture& in) {
          return ToText(*static_cast<const T*>(erased), format, in);
        }) {}

  std::string ToString(std::string_view format = {},
                       const Culture& culture = Culture::Device()) const {
    return text_(value_, format, culture);
  }

 private:
  const void* value_;
  std::string (*text_)(const void*, std::string_view, const Culture&);
};

/// Replaces each `{index[,width][:format]}` by that argument's ToText; `{{` and `}}` are braces.
/// Raises FormatError for a malformed item or an index with no argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments,
                       const Culture& culture = Culture::Device());

template <class... Arguments>
std::string Format(const Culture& culture, std::string_view pattern,
                   const Arguments&... arguments) {
  const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
  return FormatList(pattern, list, culture);
}

/// In the device's culture.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  return Format(Culture::Device(), pattern, arguments...);
}

}  // namespace platform
