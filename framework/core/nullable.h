#pragma once

#include <type_traits>

namespace ZAvedureve {

/// A pointer, smart pointer, optional or Ref.
template <class T>
concept Nullable = !std::is_array_v<T> && requires(const T& value) {
  *value;
  static_cast<bool>(value);
};

/// Whether a value is null or refers to a destroyed object; never for one that cannot be.
template <class T>
constexpr bool IsMissing([[maybe_unused]] const T& value) {
  if constexpr (Nullable<T>) {
    return !value;
  } else {
    return std::is_null_pointer_v<T>;
  }
}

}  // namespace ZAvedureve
