#pragma once

#include <concepts>
#include <type_traits>

#include "framework/tween/play.h"
#include "framework/tween/tween_property.h"
#include "framework/tween/value_actions.h"

// A shortcut is a constant that is called like a function, in two forms:
//
//   shortcut(target, to, duration)         from the present value
//   shortcut(target, from, to, duration)
//
// Both return what STween::Play returns. These templates are what shortcuts are declared with.

namespace ZAvedureve {

namespace shortcut {

/// One name for several shortcuts, which differ in their targets or their values.
template <class... Shortcuts>
struct Overloads : Shortcuts... {
  using Shortcuts::operator()...;
};

template <class T>
platform::Ref<T> Itself(const platform::Ref<T>& target) {
  return target;
}

template <class Result, class Parameter>
Parameter ParameterOf(Result (*)(Parameter));

/// Plays a property action on what `Resolve` makes of the target. Values are given as `Argument`s,
/// which convert to the action's own.
template <class Action, auto Resolve = &Itself<typename Action::Owner>,
          class Argument = typename Action::Variable>
struct Plays {
  using Target = decltype(ParameterOf(Resolve));
  using Value = Argument;

  STweenState& operator()(Target target, Value to, float duration) const {
    return STween::Play<Action>(Resolve(target), to, duration);
  }
  STweenState& operator()(Target target, Value from, Value to, float duration) const {
    return STween::Play<Action>(Resolve(target), from, to, duration);
  }
};

/// Calls another shortcut on what `Resolve` makes of the target.
template <const auto& Shortcut, auto Resolve,
          class Value = typename std::remove_cvref_t<decltype(Shortcut)>::Value>
struct Forwards {
  using Target = decltype(ParameterOf(Resolve));

  decltype(auto) operator()(Target target, Value to, float duration) const {
    return Shortcut(Resolve(target), to, duration);
  }
  decltype(auto) operator()(Target target, Value from, Value to, float duration) const {
    return Shortcut(Resolve(target), from, to, duration);
  }
};

/// Writes a value into one property of the component it is given. Every tween of the property steps
/// through its one changer.
template <class Property>
struct PropertyChanger : Property {
  void operator()(const platform::Ref<typename Property::Owner>& target,
                  const typename Property::Value& value) const {
    Property::Set(*target, value);
  }
};

/// The changer of a field, or of a getter and a setter.
template <auto Getter, auto Setter = nullptr>
using Changer = PropertyChanger<TweenProperty<Getter, Setter>>;

/// A duration for a tween of a `Value`: whole seconds for an int, so that a fraction of one is not
/// dropped unseen, and any number for the others.
template <class Duration, class Value>
concept SecondsFor = std::same_as<Duration, int> ||
    (!std::same_as<Value, int> && std::convertible_to<Duration, float>);

/// Tweens the property of a changer, which has no action of its own, with the object action of its
/// type. An int property takes its duration in whole seconds. A null target raises
/// NullReferenceError when it is first read or written, which in the from-to form is at the tween's
/// first step.
template <const auto& Change>
struct Changes {
  using Property = std::remove_cvref_t<decltype(Change)>;
  using Target = const platform::Ref<typename Property::Owner>&;
  using Value = typename Property::Value;

  template <SecondsFor<Value> Seconds>
  STweenState& operator()(Target target, Value to, Seconds duration) const {
    STween::creation::RefuseDestroyed(target, typeid(typename Property::Owner));
    return (*this)(target, Property::Get(*target), to, duration);
  }
  template <SecondsFor<Value> Seconds>
  STweenState& operator()(Target target, Value from, Value to, Seconds duration) const {
    using Action = TweenAction::ObjectActionFor<platform::Ref<typename Property::Owner>, Value>;
    return STween::Play<Action>(target, from, to, static_cast<float>(duration), Change);
  }
};

}  // namespace shortcut

}  // namespace ZAvedureve
