#pragma once

#include <utility>

namespace ZAvedureve {

/// A value and a flag that says whether it was given. Unlike an optional it can be read either way.
template <class T>
class ArgumentObj {
 public:
  ArgumentObj() = default;
  explicit ArgumentObj(T value) : value_(std::move(value)), hasValue_(true) {}

  const T& Value() const { return value_; }
  void SetValue(T value) { *this = ArgumentObj(std::move(value)); }

  bool HasValue() const { return hasValue_; }
  /// Leaves the value as it is.
  void SetHasValue(bool hasValue) { hasValue_ = hasValue; }

  void Clear() { *this = ArgumentObj(); }

  explicit operator T() const { return value_; }

 private:
  T value_{};
  bool hasValue_ = false;
};

}  // namespace ZAvedureve
