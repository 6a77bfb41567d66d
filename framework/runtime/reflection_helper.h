#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/nullable.h"
#include "platform/reflect/type.h"

namespace ZAvedureve {

/// Which members a look-up finds: it needs one of the first two and one of the last two.
enum class MemberFlags { Instance = 1, Static = 2, Public = 4, NonPublic = 8 };

constexpr MemberFlags operator|(MemberFlags left, MemberFlags right) {
  return static_cast<MemberFlags>(static_cast<int>(left) | static_cast<int>(right));
}

/// Reaches described methods and fields by name. Nothing here raises: a failure is one line through
/// SLog and a false or default result.
///
/// A target is an object, or a pointer or Ref to one, and is searched as its declared type; an
/// Instance as its run-time type. A type has the members that it declares and the public instance
/// members of its bases. The P forms find non-public instance members, the S forms non-public
/// static ones.
namespace ReflectionHelper {

inline constexpr MemberFlags kPublicInstance = MemberFlags::Instance | MemberFlags::Public;
inline constexpr MemberFlags kNonPublicInstance = MemberFlags::Instance | MemberFlags::NonPublic;
inline constexpr MemberFlags kNonPublicStatic = MemberFlags::Static | MemberFlags::NonPublic;

/// Before a call's arguments, it picks the overload; null arguments need it.
using ParameterTypes = std::vector<const platform::Type*>;

/// Whether GetField also finds what only a base class can see.
enum class UseParent { No, Yes };

namespace detail {

struct Target {
  const platform::Type* type;
  platform::Instance object;
};

template <class T>
Target TargetOf(const T& target) {
  if constexpr (std::same_as<T, platform::Instance>) {
    return {target ? &target.GetType() : nullptr, target};
  } else if constexpr (Nullable<T>) {
    return {&platform::TypeOf<std::remove_cvref_t<decltype(*target)>>(),
            target ? platform::Instance::Of(*target) : platform::Instance()};
  } else {
    return {&platform::TypeOf<T>(), platform::Instance::Of(target)};
  }
}

template <class T>
platform::Value ValueOf(const T& value) {
  if constexpr (std::is_null_pointer_v<T>) {
    return {};
  } else if constexpr (std::same_as<T, platform::Value>) {
    return value;
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    return platform::Value::Of(std::string(value));
  } else {
    return platform::Value::Of(value);
  }
}

struct Arguments {
  explicit Arguments(const auto&... arguments) : values{ValueOf(arguments)...} {}
  explicit Arguments(const ParameterTypes& parameters, const auto&... arguments)
      : types(parameters), values{ValueOf(arguments)...} {}

  std::optional<ParameterTypes> types;
  std::vector<platform::Value> values;
};

bool Call(Target target, std::string_view method, MemberFlags flags, Arguments arguments);
bool Store(Target target, std::string_view field, MemberFlags flags, const platform::Value& value);

using FieldAction =
    std::function<void(const platform::DataMember& field, platform::Instance owner)>;
bool WithField(Target target, std::string_view field, MemberFlags flags, UseParent useParent,
               const FieldAction& action);

template <class F>
bool Fetch(Target target, std::string_view name, MemberFlags flags, F& value,
           UseParent useParent = UseParent::No) {
  value = F();
  return WithField(target, name, flags, useParent,
                   [&](const platform::DataMember& field, platform::Instance owner) {
                     if constexpr (std::same_as<F, platform::Value>) {
                       value = field.Get(owner);
                     } else {
                       value = field.GetAs<F>(owner);
                     }
                   });
}

}  // namespace detail

/// Whether `target` is `superClass` or derives from it; interfaces do not count.
bool InstanceOf(const platform::Type& target, const platform::Type& superClass);

// True when the method was found and ran without an error. Without arguments the name alone must
// tell which one is meant.

bool Call(const auto& target, std::string_view method, const auto&... arguments) {
  return detail::Call(detail::TargetOf(target), method, kPublicInstance,
                      detail::Arguments(arguments...));
}

bool CallP(const auto& target, std::string_view method, const auto&... arguments) {
  return detail::Call(detail::TargetOf(target), method, kNonPublicInstance,
                      detail::Arguments(arguments...));
}

bool CallS(const platform::Type& type, std::string_view method, const auto&... arguments) {
  return detail::Call({&type, {}}, method, kNonPublicStatic, detail::Arguments(arguments...));
}

template <class T>
bool CallS(std::string_view method, const auto&... arguments) {
  return CallS(platform::TypeOf<T>(), method, arguments...);
}

/// Always from the target's run-time type. A missing target gives the default, and no line.
template <class F>
F GetField(const auto& target, std::string_view field, MemberFlags flags,
           UseParent useParent = UseParent::No) {
  F value{};
  if (const platform::Instance object = detail::TargetOf(target).object) {
    detail::Fetch(detail::TargetOf(object), field, flags, value, useParent);
  }
  return value;
}

template <class F>
F GetFieldP(const auto& target, std::string_view field, UseParent useParent = UseParent::No) {
  return GetField<F>(target, field, kNonPublicInstance, useParent);
}

template <class F>
F GetFieldS(const platform::Type& type, std::string_view field,
            MemberFlags flags = kNonPublicStatic) {
  F value{};
  detail::Fetch({&type, {}}, field, flags, value);
  return value;
}

bool SetField(const auto& target, std::string_view field, const auto& value, MemberFlags flags) {
  return detail::Store(detail::TargetOf(target), field, flags, detail::ValueOf(value));
}

bool SetFieldP(const auto& target, std::string_view field, const auto& value) {
  return SetField(target, field, value, kNonPublicInstance);
}

template <class T>
bool SetFieldS(std::string_view field, const auto& value) {
  return detail::Store({&platform::TypeOf<T>(), {}}, field, kNonPublicStatic,
                       detail::ValueOf(value));
}

// `value` is of the field's type, or a Value, which takes any. A failure leaves it default.

bool TryGetField(const auto& target, std::string_view field, auto& value, MemberFlags flags) {
  return detail::Fetch(detail::TargetOf(target), field, flags, value);
}

bool TryGetFieldP(const auto& target, std::string_view field, auto& value) {
  return TryGetField(target, field, value, kNonPublicInstance);
}

template <class T>
bool TryGetFieldS(std::string_view field, auto& value) {
  return detail::Fetch({&platform::TypeOf<T>(), {}}, field, kNonPublicStatic, value);
}

}  // namespace ReflectionHelper
}  // namespace ZAvedureve
