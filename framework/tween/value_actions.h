#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "framework/tween/base_tween_action.h"

// The actions that hand each value to a setter function, and the one that does nothing.

namespace ZAvedureve::TweenAction {

/// Passes every step's value on, except that an int is passed on only at first and when it changes.
template <class Setter, class T>
class SetterAction : public ComponentAction<Setter, T> {
 public:
  void SetFrom(const T& value) override {
    VariableAction<T>::SetFrom(value);
    bef = {};
  }

  /// The int that was passed on last.
  [[no_unique_address]] std::conditional_t<std::same_as<T, int>, std::optional<int>, std::monostate>
      bef;

 protected:
  /// Whether a step passes the value on: an int only when it has changed.
  bool PassesOn(const T& value) {
    if constexpr (std::same_as<T, int>) return std::exchange(bef, value) != value;
    return true;
  }
};

template <class T>
using ValueSetter = std::function<void(T)>;

template <class T>
class BaseActionValue : public SetterAction<ValueSetter<T>, T> {
 public:
  using Setter = ValueSetter<T>;

  void Update(float ratio) override {
    const T value = this->ValueAt(ratio);
    if (this->PassesOn(value)) this->_target(value);
  }
};

/// A plain or smart pointer to a class with virtual functions, which an engine object may derive
/// from besides, as a component implements an interface. Unlike a Ref, it cannot tell that the
/// object has been destroyed, and the object's memory goes at the end of that frame.
template <class Handle>
concept MayPointIntoEngineObject =
    !std::derived_from<Handle, platform::RefBase> && requires(const Handle& handle) {
  static_cast<bool>(handle);
  requires std::is_polymorphic_v<std::remove_cvref_t<decltype(*handle)>>;
};

/// The engine object that the handle points into, or null; what it points at must be in memory.
template <MayPointIntoEngineObject Handle>
platform::Ref<const platform::EngineObject> EngineObjectBehind(const Handle& handle) {
  if (!handle) return nullptr;
  return dynamic_cast<const platform::EngineObject*>(std::addressof(*handle));
}

/// An argument that cannot point into an engine object needs no watching.
template <class C>
struct ArgumentGuard {
  void Watch(const C& /*argument*/) {}
  void Check(const C& /*argument*/) {}
};

/// Finds the engine object behind an argument while it is there to be found, so that a step can
/// tell later that it has been destroyed.
template <MayPointIntoEngineObject C>
class ArgumentGuard<C> {
 public:
  void Watch(const C& argument) {
    watched_ = AddressOf(argument);
    object_ = EngineObjectBehind(argument);
  }

  /// Raises DestroyedObjectError when the engine object behind the argument has been destroyed.
  void Check(const C& argument) {
    // The argument may have been written since it was bound.
    if (AddressOf(argument) != watched_) Watch(argument);
    if (!object_.IsNull()) object_.Reach(memo_);
  }

 private:
  static const void* AddressOf(const C& argument) {
    if (!argument) return nullptr;
    return std::addressof(*argument);
  }

  const void* watched_ = nullptr;
  platform::Ref<const platform::EngineObject> object_;
  platform::LiveMemo memo_;
};

template <class C, class T>
using ObjectSetter = std::function<void(const C&, T)>;

/// The setter also gets an argument, so that one function can serve many objects.
template <class C, class T>
class BaseActionValueObject : public SetterAction<ObjectSetter<C, T>, T> {
 public:
  using Argument = C;
  using Setter = ObjectSetter<C, T>;

  void Reset() override {
    SetterAction<Setter, T>::Reset();
    BindArgument(C());
  }

  /// Raises InvalidCastError unless it is empty or holds a `C`.
  void SetArgument(const std::any& object) override {
    const C* const typed = std::any_cast<C>(&object);
    if (!typed && object.has_value()) {
      throw platform::InvalidCastError(platform::Format("{0} is not a {1}",
                                                        platform::ShortTypeName(object.type()),
                                                        platform::ShortTypeName(typeid(C))));
    }
    BindArgument(typed ? *typed : C());
  }

  /// A pointer into an engine object is watched from now on: a step after the object has been
  /// destroyed raises DestroyedObjectError in place of calling the setter.
  void BindArgument(C object) {
    argument = std::move(object);
    guard_.Watch(argument);
  }

  void Update(float ratio) override {
    const T value = this->ValueAt(ratio);
    if (!this->PassesOn(value)) return;
    guard_.Check(argument);
    this->_target(argument.Value(), value);
  }

  StepField<C> argument{this->FieldPlace()};

 private:
  [[no_unique_address]] ArgumentGuard<C> guard_;
};

struct ActionFloat final : BaseActionValue<float> {};
struct ActionInt final : BaseActionValue<int> {};
struct ActionVector2 final : BaseActionValue<platform::Vector2> {};
struct ActionVector3 final : BaseActionValue<platform::Vector3> {};
struct ActionVector4 final : BaseActionValue<platform::Vector4> {};
struct ActionQuaternion final : BaseActionValue<platform::Quaternion> {};
struct ActionColor final : BaseActionValue<platform::Color> {};
struct ActionRect final : BaseActionValue<platform::Rect> {};
struct ActionRectOffset final : BaseActionValue<platform::RectOffset> {};
struct ActionBounds final : BaseActionValue<platform::Bounds> {};

// clang-format off
template <class C> struct ActionFloatObject final : BaseActionValueObject<C, float> {};
template <class C> struct ActionIntObject final : BaseActionValueObject<C, int> {};
template <class C> struct ActionVector2Object final : BaseActionValueObject<C, platform::Vector2> {};
template <class C> struct ActionVector3Object final : BaseActionValueObject<C, platform::Vector3> {};
template <class C> struct ActionVector4Object final : BaseActionValueObject<C, platform::Vector4> {};
template <class C> struct ActionQuaternionObject final : BaseActionValueObject<C, platform::Quaternion> {};
template <class C> struct ActionColorObject final : BaseActionValueObject<C, platform::Color> {};
template <class C> struct ActionRectObject final : BaseActionValueObject<C, platform::Rect> {};
template <class C> struct ActionRectOffsetObject final : BaseActionValueObject<C, platform::RectOffset> {};
template <class C> struct ActionBoundsObject final : BaseActionValueObject<C, platform::Bounds> {};
// clang-format on

/// Finds the two actions of a value type.
template <class Plain, template <class> class WithObject>
struct ActionPair {
  using Action = Plain;
  template <class C>
  using ObjectAction = WithObject<C>;
};

ActionPair<ActionFloat, ActionFloatObject> ActionsOf(float);
ActionPair<ActionInt, ActionIntObject> ActionsOf(int);
ActionPair<ActionVector2, ActionVector2Object> ActionsOf(platform::Vector2);
ActionPair<ActionVector3, ActionVector3Object> ActionsOf(platform::Vector3);
ActionPair<ActionVector4, ActionVector4Object> ActionsOf(platform::Vector4);
ActionPair<ActionQuaternion, ActionQuaternionObject> ActionsOf(platform::Quaternion);
ActionPair<ActionColor, ActionColorObject> ActionsOf(platform::Color);
ActionPair<ActionRect, ActionRectObject> ActionsOf(platform::Rect);
ActionPair<ActionRectOffset, ActionRectOffsetObject> ActionsOf(platform::RectOffset);
ActionPair<ActionBounds, ActionBoundsObject> ActionsOf(platform::Bounds);

template <class T>
using ValueActionFor = typename decltype(ActionsOf(T()))::Action;
template <class C, class T>
using ObjectActionFor = typename decltype(ActionsOf(T()))::template ObjectAction<C>;

/// For timers, whose work is done by the tween's callbacks.
struct ActionDelayCall final : BaseTweenAction {};

}  // namespace ZAvedureve::TweenAction
