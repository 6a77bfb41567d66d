#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/error.h"
#include "platform/base/format.h"

namespace ZAvedureve {

template <class T>
class StepField;

/// A state or an action, whose public fields that a step reads are StepFields: a write to any of
/// them, through whatever path, reaches StepFieldWritten, which lets the engine drop what it has
/// copied of the tween.
class StepFieldOwner {
 public:
  virtual void StepFieldWritten() = 0;

  /// What a field is made from: only an owner can give one, of itself.
  class Place {
    friend class StepFieldOwner;
    template <class>
    friend class StepField;

    explicit Place(StepFieldOwner& owner) : owner_(owner) {}
    StepFieldOwner& owner_;
  };

 protected:
  /// For the fields declared in the owner: `StepField<float> duration{FieldPlace()};`.
  Place FieldPlace() { return Place(*this); }

  StepFieldOwner() = default;
  StepFieldOwner(const StepFieldOwner&) = default;
  StepFieldOwner& operator=(const StepFieldOwner&) = default;
  ~StepFieldOwner() = default;

  /// The owner's own writes at each step, such as an action's current value, which change nothing
  /// that a step reads from a copy.
  template <class T>
  static T& Quietly(StepField<T>& field) {
    return field.value_;
  }
};

/// A field that a step reads, which reads as its value. Writing it tells its owner. It can be
/// changed only by assigning it: a cast, `std::exchange` or a template that deduces its type takes
/// `Value()`, the value itself.
template <class T>
class StepField {
 public:
  /// Inside the owner that gave the place, which it finds again by its place there.
  explicit StepField(StepFieldOwner::Place place, T value = T())
      : value_(std::move(value)), fromOwner_(PlaceIn(place.owner_)) {}

  StepField(const StepField&) = delete;
  StepField& operator=(const StepField& other) { return *this = other.value_; }
  StepField& operator=(T value) {
    value_ = std::move(value);
    Owner().StepFieldWritten();
    return *this;
  }

  operator const T&() const { return value_; }
  const T& Value() const { return value_; }

  // As the value itself: a pointer or a ref is dereferenced, and a setter called.
  decltype(auto) operator*() const requires requires(const T& value) { *value; }
  { return *value_; }
  const T& operator->() const requires requires(const T& value) { *value; }
  { return value_; }
  explicit operator bool() const requires std::is_class_v<T> { return static_cast<bool>(value_); }
  template <class... Arguments>
  decltype(auto) operator()(
      Arguments&&... arguments) const requires std::invocable<const T&, Arguments...> {
    return value_(std::forward<Arguments>(arguments)...);
  }
  template <class Other>
  bool operator==(const Other& other) const requires std::is_class_v<T> &&
      requires(const T& value) {
    value == other;
  }
  { return value_ == other; }

  std::string ToString(std::string_view format = {},
                       const platform::Culture& culture = platform::Culture::Device()) const {
    return platform::ToText(value_, format, culture);
  }

 private:
  friend class StepFieldOwner;

  std::uint16_t PlaceIn(StepFieldOwner& owner) const {
    const std::ptrdiff_t place =
        reinterpret_cast<const char*>(this) - reinterpret_cast<const char*>(&owner);
    if (place <= 0 || place > UINT16_MAX)
      throw platform::InvalidOperationError("A step field lies outside its owner");
    return static_cast<std::uint16_t>(place);
  }

  // The field finds its owner by its own place inside it, which keeps the fields close together
  // where a pointer to the owner in each would spread them over more cache lines.
  StepFieldOwner& Owner() {
    return *reinterpret_cast<StepFieldOwner*>(reinterpret_cast<char*>(this) - fromOwner_);
  }

  T value_;
  std::uint16_t fromOwner_;
};

}  // namespace ZAvedureve
