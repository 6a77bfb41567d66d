#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "framework/core/tuple.h"
#include "framework/tween_shortcuts/shortcut.h"

namespace ZAvedureve {

namespace shortcut {

/// An object of a described class: an engine object, or any other, which its tween then co-owns.
class MemberOwner {
 public:
  MemberOwner() = default;
  template <std::derived_from<platform::EngineObject> T>
  MemberOwner(const platform::Ref<T>& object)
      : engineObject_(object), instance_(platform::Instance::Of(*object)) {}
  template <class T>
  MemberOwner(const std::shared_ptr<T>& object)
      : shared_(object),
        instance_(object ? platform::Instance::Of(*object) : platform::Instance()) {}

  /// Raises DestroyedObjectError.
  platform::Instance Get() const;

  /// A public field, or else a public property. Raises NullReferenceError or MemberNotFoundError.
  const platform::DataMember& FindMember(std::string_view name) const;

 private:
  platform::Ref<platform::EngineObject> engineObject_;
  std::shared_ptr<void> shared_;
  platform::Instance instance_;
};

/// What a member tween drives: the member's handle, and the object that owns it.
using MemberTarget = Tuple<const platform::DataMember*, MemberOwner>;

/// Stores a value straight into a field's own storage.
template <class T>
struct FieldChanger {
  using Value = T;
  void operator()(const MemberTarget& target, T value) const {
    target.a->Locate(target.b.Get()).template As<T>() = value;
  }
};

/// Hands a value to a property's setter.
template <class T>
struct PropertyValueChanger {
  using Value = T;
  void operator()(const MemberTarget& target, T value) const {
    target.a->Set(target.b.Get(), platform::Instance::Of(value));
  }
};

/// Tweens a member by its name, through the field changer or the property changer as the member
/// is. One of another type raises InvalidCastError when it is first read or written, which in the
/// from-to form is at the tween's first step.
template <const auto& ChangeField, const auto& ChangeProperty>
struct ChangesMember {
  using T = typename std::remove_cvref_t<decltype(ChangeField)>::Value;

  STweenState& operator()(const MemberOwner& obj, std::string_view name, T to,
                          float duration) const {
    return (*this)(obj, name, obj.FindMember(name).GetAs<T>(obj.Get()), to, duration);
  }
  STweenState& operator()(const MemberOwner& obj, std::string_view name, T from, T to,
                          float duration) const {
    using Action = TweenAction::ObjectActionFor<MemberTarget, T>;
    const platform::DataMember& member = obj.FindMember(name);
    typename Action::Setter change = ChangeProperty;
    if (member.IsField()) change = ChangeField;
    return STween::Play<Action>({&member, obj}, from, to, duration, std::move(change));
  }
};

}  // namespace shortcut

namespace STweenFieldExtension {

// One changer for the fields and one for the properties of each value type.
inline constexpr shortcut::FieldChanger<float> _changeFloatField;
inline constexpr shortcut::PropertyValueChanger<float> _changeFloatProp;
inline constexpr shortcut::FieldChanger<int> _changeIntField;
inline constexpr shortcut::PropertyValueChanger<int> _changeIntProp;
inline constexpr shortcut::FieldChanger<platform::Vector2> _changeVector2Field;
inline constexpr shortcut::PropertyValueChanger<platform::Vector2> _changeVector2Prop;
inline constexpr shortcut::FieldChanger<platform::Vector3> _changeVector3Field;
inline constexpr shortcut::PropertyValueChanger<platform::Vector3> _changeVector3Prop;
inline constexpr shortcut::FieldChanger<platform::Vector4> _changeVector4Field;
inline constexpr shortcut::PropertyValueChanger<platform::Vector4> _changeVector4Prop;
inline constexpr shortcut::FieldChanger<platform::Quaternion> _changeQuaternionField;
inline constexpr shortcut::PropertyValueChanger<platform::Quaternion> _changeQuaternionProp;
inline constexpr shortcut::FieldChanger<platform::Color> _changeColorField;
inline constexpr shortcut::PropertyValueChanger<platform::Color> _changeColorProp;
inline constexpr shortcut::FieldChanger<platform::Bounds> _changeBoundsField;
inline constexpr shortcut::PropertyValueChanger<platform::Bounds> _changeBoundsProp;
inline constexpr shortcut::FieldChanger<platform::Rect> _changeRectField;
inline constexpr shortcut::PropertyValueChanger<platform::Rect> _changeRectProp;
inline constexpr shortcut::FieldChanger<platform::RectOffset> _changeRectOffsetField;
inline constexpr shortcut::PropertyValueChanger<platform::RectOffset> _changeRectOffsetProp;

inline constexpr shortcut::ChangesMember<_changeFloatField, _changeFloatProp> twnFloatField;
inline constexpr shortcut::ChangesMember<_changeIntField, _changeIntProp> twnIntField;
inline constexpr shortcut::ChangesMember<_changeVector2Field, _changeVector2Prop> twnVector2Field;
inline constexpr shortcut::ChangesMember<_changeVector3Field, _changeVector3Prop> twnVector3Field;
inline constexpr shortcut::ChangesMember<_changeVector4Field, _changeVector4Prop> twnVector4Field;
inline constexpr shortcut::ChangesMember<_changeQuaternionField, _changeQuaternionProp>
    twnQuaternionField;
inline constexpr shortcut::ChangesMember<_changeColorField, _changeColorProp> twnColorField;
inline constexpr shortcut::ChangesMember<_changeBoundsField, _changeBoundsProp> twnBoundsField;
inline constexpr shortcut::ChangesMember<_changeRectField, _changeRectProp> twnRectField;
inline constexpr shortcut::ChangesMember<_changeRectOffsetField, _changeRectOffsetProp>
    twnRectOffsetField;

}  // namespace STweenFieldExtension
}  // namespace ZAvedureve
