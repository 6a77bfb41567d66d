#pragma once

#include <functional>
#include <type_traits>

namespace ZAvedureve {
namespace descriptor {

template <class Member, class Owner>
Owner* OwnerOf(Member Owner::*);
template <class Result, class Owner>
Owner* OwnerOf(Result (*)(const Owner&));

/// Whether `setter` is a member function of `Owner` itself, which a class of the caller's cannot
/// be.
template <class Owner, class Setter>
constexpr bool IsOwnMember() {
  if constexpr (std::is_member_function_pointer_v<Setter>) {
    return std::is_same_v<std::remove_pointer_t<decltype(OwnerOf(Setter()))>, Owner>;
  } else {
    return false;
  }
}

}  // namespace descriptor

/// Describes a property that tweens can drive: a field, or a getter and a setter, which are members
/// or functions that take the owner first. Actions and shortcuts are made from these.
template <auto Getter, auto Setter = nullptr>
struct TweenProperty {
  using Owner = std::remove_pointer_t<decltype(descriptor::OwnerOf(Getter))>;
  using Value = std::remove_cvref_t<std::invoke_result_t<decltype(Getter), Owner&>>;
  /// Set by a member function of the owner's own class, not by a function of the caller's.
  static constexpr bool kSetByOwner = descriptor::IsOwnMember<Owner, decltype(Setter)>();

  static Value Get(Owner& owner) { return std::invoke(Getter, owner); }

  static void Set(Owner& owner, const Value& value) {
    if constexpr (std::is_null_pointer_v<decltype(Setter)>) {
      owner.*Getter = value;
    } else if constexpr (std::is_member_pointer_v<decltype(Setter)>) {
      (owner.*Setter)(value);
    } else {
      Setter(owner, value);
    }
  }
};

/// One field of another property's value. Setting it reads the whole value and writes it back.
template <class Whole, auto Field>
struct TweenPropertyField {
  using Owner = typename Whole::Owner;
  using Value = typename TweenProperty<Field>::Value;
  static constexpr bool kSetByOwner = Whole::kSetByOwner;

  static Value Get(Owner& owner) { return Whole::Get(owner).*Field; }

  static void Set(Owner& owner, const Value& value) {
    typename Whole::Value whole = Whole::Get(owner);
    whole.*Field = value;
    Whole::Set(owner, whole);
  }
};

}  // namespace ZAvedureve
