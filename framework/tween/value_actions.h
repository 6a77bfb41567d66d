#pragma once

#include <any>
#include <functional>
#include <optional>
#include <utility>
#include <variant>

#include "framework/tween/base_tween_action.h"

// The actions that hand each value to a setter function, and the one that does nothing.

namespace ZAvedureve::TweenAction {

using platform::Bounds;
using platform::Color;
using platform::Quaternion;
using platform::Rect;
using platform::RectOffset;
using platform::Vector2;
using platform::Vector3;
using platform::Vector4;

/// Passes every step's value on, except that an int is passed on only at first and when it changes.
template <class Setter, class T>
class SetterAction : public ComponentAction<Setter, T> {
 public:
  void SetFrom(const T& value) override {
    VariableAction<T>::SetFrom(value);
    bef = {};
  }

  void Update(float ratio) override {
    const T value = this->ValueAt(ratio);
    if constexpr (std::same_as<T, int>) {
      if (std::exchange(bef, value) == value) return;
    }
    Deliver(value);
  }

  /// The int that was passed on last.
  [[no_unique_address]] std::conditional_t<std::same_as<T, int>, std::optional<int>, std::monostate>
      bef;

 private:
  virtual void Deliver(const T& value) = 0;
};

template <class T>
using ValueSetter = std::function<void(T)>;

template <class T>
class BaseActionValue : public SetterAction<ValueSetter<T>, T> {
 public:
  using Setter = ValueSetter<T>;

 private:
  void Deliver(const T& value) final { this->_target(value); }
};

[[noreturn]] void ThrowWrongArgument(const std::type_info& given, const std::type_info& wanted);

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
    argument = C();
  }

  /// Raises InvalidCastError unless it is empty or holds a `C`.
  void SetArgument(const std::any& object) override {
    const C* const typed = std::any_cast<C>(&object);
    if (!typed && object.has_value()) ThrowWrongArgument(object.type(), typeid(C));
    argument = typed ? *typed : C();
  }

  C argument{};

 private:
  void Deliver(const T& value) final { this->_target(argument, value); }
};

struct ActionFloat final : BaseActionValue<float> {};
struct ActionInt final : BaseActionValue<int> {};
struct ActionVector2 final : BaseActionValue<Vector2> {};
struct ActionVector3 final : BaseActionValue<Vector3> {};
struct ActionVector4 final : BaseActionValue<Vector4> {};
struct ActionQuaternion final : BaseActionValue<Quaternion> {};
struct ActionColor final : BaseActionValue<Color> {};
struct ActionRect final : BaseActionValue<Rect> {};
struct ActionRectOffset final : BaseActionValue<RectOffset> {};
struct ActionBounds final : BaseActionValue<Bounds> {};

// clang-format off
template <class C> struct ActionFloatObject final : BaseActionValueObject<C, float> {};
template <class C> struct ActionIntObject final : BaseActionValueObject<C, int> {};
template <class C> struct ActionVector2Object final : BaseActionValueObject<C, Vector2> {};
template <class C> struct ActionVector3Object final : BaseActionValueObject<C, Vector3> {};
template <class C> struct ActionVector4Object final : BaseActionValueObject<C, Vector4> {};
template <class C> struct ActionQuaternionObject final : BaseActionValueObject<C, Quaternion> {};
template <class C> struct ActionColorObject final : BaseActionValueObject<C, Color> {};
template <class C> struct ActionRectObject final : BaseActionValueObject<C, Rect> {};
template <class C> struct ActionRectOffsetObject final : BaseActionValueObject<C, RectOffset> {};
template <class C> struct ActionBoundsObject final : BaseActionValueObject<C, Bounds> {};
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
ActionPair<ActionVector2, ActionVector2Object> ActionsOf(Vector2);
ActionPair<ActionVector3, ActionVector3Object> ActionsOf(Vector3);
ActionPair<ActionVector4, ActionVector4Object> ActionsOf(Vector4);
ActionPair<ActionQuaternion, ActionQuaternionObject> ActionsOf(Quaternion);
ActionPair<ActionColor, ActionColorObject> ActionsOf(Color);
ActionPair<ActionRect, ActionRectObject> ActionsOf(Rect);
ActionPair<ActionRectOffset, ActionRectOffsetObject> ActionsOf(RectOffset);
ActionPair<ActionBounds, ActionBoundsObject> ActionsOf(Bounds);

template <class T>
using ValueActionFor = typename decltype(ActionsOf(T()))::Action;
template <class C, class T>
using ObjectActionFor = typename decltype(ActionsOf(T()))::template ObjectAction<C>;

/// For timers, whose work is done by the tween's callbacks.
struct ActionDelayCall final : BaseTweenAction {};

}  // namespace ZAvedureve::TweenAction
