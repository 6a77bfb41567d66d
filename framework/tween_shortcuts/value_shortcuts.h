#pragma once

#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

#include "framework/tween_shortcuts/shortcut.h"

namespace ZAvedureve {

namespace shortcut {

/// A Ref, a shared_ptr or a pointer. An engine object comes as a Ref, which the tween's steps find
/// destroyed; so do they an engine object behind a pointer to an interface that it implements.
/// Anything else that a plain pointer points at must outlive the tween.
template <class Handle>
concept ObjectHandle =
    std::is_class_v<std::remove_reference_t<decltype(*std::declval<Handle>())>> &&
    !STween::creation::PointerToEngineObject<Handle>;

template <class T>
struct ReportsValue {
  using Setter = TweenAction::ValueSetter<T>;
  template <class C>
  using ObjectSetter = std::type_identity_t<TweenAction::ObjectSetter<C, T>>;

  STweenState& operator()(T from, T to, float duration, Setter action) const {
    return STween::Play<TweenAction::ValueActionFor<T>>(from, to, duration, std::move(action));
  }
  STweenState& operator()(T to, float duration, Setter action) const {
    return (*this)(T(), to, duration, std::move(action));
  }

  template <ObjectHandle C>
  STweenState& operator()(C obj, T from, T to, float duration, ObjectSetter<C> action) const {
    return STween::Play<TweenAction::ObjectActionFor<C, T>>(std::move(obj), from, to, duration,
                                                            std::move(action));
  }
  template <ObjectHandle C>
  STweenState& operator()(C obj, T to, float duration, ObjectSetter<C> action) const {
    return (*this)(std::move(obj), T(), to, duration, std::move(action));
  }
};

inline constexpr ReportsValue<int> kReportsInt;

/// Only for two ints, so that a float in either place means a float tween.
struct CountsFromZero {
  template <std::same_as<int> Int>
  STweenState& operator()(Int to, Int duration, TweenAction::ValueSetter<int> action) const {
    return kReportsInt(to, static_cast<float>(duration), std::move(action));
  }
};

template <class... Types>
using ReportsValues = Overloads<CountsFromZero, ReportsValue<Types>...>;

}  // namespace shortcut

namespace STween {

/// Hands each step's value to a setter, which picks the type where the values leave it open:
///
///   value([from,] to, duration, [](T value) {...})
///   value(obj, [from,] to, duration, [](const C& obj, T value) {...})
///   value(int to, int duration, [](int value) {...})
///
/// Without `from` it starts at zero, or at the identity rotation.
inline constexpr shortcut::ReportsValues<float, platform::Vector2, platform::Vector3,
                                         platform::Vector4, platform::Quaternion, platform::Color,
                                         platform::Bounds, platform::Rect, platform::RectOffset>
    value;

/// The setter hears the first value, and then each that differs from the one before.
inline STweenState& valueInt(int from, int to, float duration,
                             TweenAction::ValueSetter<int> action) {
  return shortcut::kReportsInt(from, to, duration, std::move(action));
}

/// The duration is in whole seconds.
template <shortcut::ObjectHandle C, shortcut::SecondsFor<int> Seconds>
STweenState& valueInt(C obj, int from, int to, Seconds duration,
                      shortcut::ReportsValue<int>::ObjectSetter<C> action) {
  return shortcut::kReportsInt(obj, from, to, static_cast<float>(duration), std::move(action));
}

template <shortcut::ObjectHandle C>
STweenState& valueInt(C obj, int to, float duration,
                      shortcut::ReportsValue<int>::ObjectSetter<C> action) {
  return shortcut::kReportsInt(obj, to, duration, std::move(action));
}

// The timers count from their first step, and refuse a duration of 0 as PlayBase does.

inline STweenState& delayCall(float duration, TweenHandler onComplete) {
  return PlayBase<TweenAction::ActionDelayCall>(duration).SetOnComplete(std::move(onComplete));
}

/// Calls `onUpdate` in every frame of the duration.
inline STweenState& delayUpdate(float duration, TweenHandler onUpdate) {
  return PlayBase<TweenAction::ActionDelayCall>(duration).SetOnUpdate(std::move(onUpdate));
}

/// The same, but the answer false completes the tween early.
STweenState& delayUpdate(float duration, Condition auto onUpdate) {
  return PlayBase<TweenAction::ActionDelayCall>(duration).SetOnUpdate(std::move(onUpdate));
}

/// Calls `onUpdate` in every frame until it answers false or the tween is stopped.
inline STweenState& loop(std::function<bool()> onUpdate) {
  return delayUpdate(std::numeric_limits<float>::max(), std::move(onUpdate));
}

}  // namespace STween
}  // namespace ZAvedureve
