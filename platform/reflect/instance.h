#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace platform {

class Type;

/// The description of `T`, made on first use; defined in type.h. Any thread.
template <class T>
const Type& TypeOf();

/// Names a type without describing it yet, so that types can have members of each other.
using TypeGetter = const Type& (*)();

/// Points at an object of any type, or at none. It owns nothing and knows no constness.
class Instance {
 public:
  Instance() = default;
  Instance(const Type& type, void* address) : type_(&type), address_(address) {}

  /// As its run-time type where that has been described, else as `T`.
  template <class T>
  static Instance Of(const T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
      if (const Instance whole = OfDynamic(typeid(object), dynamic_cast<const void*>(&object))) {
        return whole;
      }
    }
    return {TypeOf<T>(), const_cast<T*>(std::addressof(object))};
  }

  explicit operator bool() const { return address_ != nullptr; }
  /// Raises NullReferenceError for none.
  const Type& GetType() const;

  /// Where the part of that type lies; null when the object is not one.
  void* TryCast(const Type& type) const;
  /// Raises NullReferenceError or InvalidCastError.
  void* Cast(const Type& type) const;

  template <class T>
  T* TryAs() const {
    return static_cast<T*>(TryCast(TypeOf<T>()));
  }
  template <class T>
  T& As() const {
    return *static_cast<T*>(Cast(TypeOf<T>()));
  }

  /// Copies in a value that this one's type accepts; raises InvalidCastError for another.
  void Assign(Instance source) const;

  /// The number behind an enumeration. Setting raises OverflowError when it does not fit.
  long long EnumNumber() const;
  void SetEnumNumber(long long number) const;

  /// Of a list.
  std::size_t Count() const;
  void Resize(std::size_t count) const;
  Instance Element(std::size_t index) const;

  /// What a nullable holds or a reference refers to; none when it is null or destroyed.
  Instance Content() const;
  /// Gives a nullable a new default value, and returns that.
  Instance Emplace() const;
  /// Points a reference at an object, or at none; raises InvalidCastError.
  void Bind(Instance object) const;

 private:
  friend class Value;

  static Instance OfDynamic(const std::type_info& type, const void* address);

  const Type* type_ = nullptr;
  void* address_ = nullptr;
};

/// Owns an object of any type, or none. Copying it copies the object.
class Value {
 public:
  Value() = default;
  /// A default-constructed one; raises NotSupportedError when the type has no such constructor.
  explicit Value(const Type& type);
  Value(const Value& other);
  Value(Value&& other) noexcept : object_(other.Release()) {}
  Value& operator=(Value other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~Value();

  template <class T>
  static Value Of(T object) {
    Value value;
    value.object_ = {TypeOf<T>(), new T(std::move(object))};
    return value;
  }

  explicit operator bool() const { return static_cast<bool>(object_); }
  Instance Get() const { return object_; }
  template <class T>
  T& As() const {
    return object_.As<T>();
  }

  /// Hands the object over as its base `T`, whose destructor is virtual.
  template <class T>
  std::unique_ptr<T> ReleaseAs() {
    std::unique_ptr<T> owned(&As<T>());
    Release();
    return owned;
  }

 private:
  Instance Release() { return std::exchange(object_, {}); }

  Instance object_;
};

}  // namespace platform
