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
  template <std::derived_from<EngineObject> T>
  MemberOwner(const Ref<T>& object) : engineObject_(object), instance_(Instance::Of(*object)) {}
  template <class T>
  MemberOwner(const std::shared_ptr<T>& object)
      : shared_(object), instance_(object ? Instance::Of(*object) : Instance()) {}

  /// Raises DestroyedObjectError.
  Instance Get() const;

  /// A public field, or else a public property. Raises NullReferenceError or MemberNotFoundError.
  const DataMember& FindMember(std::string_view name) const;

 private:
  Ref<EngineObject> engineObject_;
  std::shared_ptr<void> shared_;
  Instance instance_;
};

/// Tweens a member by its name. One of another type raises InvalidCastError when it is first read
/// or written, which in the from-to form is at the tween's first step.
template <class T>
struct ChangesMember {
  STweenState& operator()(const MemberOwner& obj, std::string_view name, T to,
                          float duration) const {
    return (*this)(obj, name, obj.FindMember(name).GetAs<T>(obj.Get()), to, duration);
  }
  STweenState& operator()(const MemberOwner& obj, std::string_view name, T from, T to,
                          float duration) const {
    return STween::Play<TweenAction::ObjectActionFor<Target, T>>({&obj.FindMember(name), obj}, from,
                                                                 to, duration, &Change);
  }

 private:
  using Target = Tuple<const DataMember*, MemberOwner>;

  static void Change(const Target& target, T value) {
    target.a->Set(target.b.Get(), Instance::Of(value));
  }
};

}  // namespace shortcut

namespace STweenFieldExtension {

inline constexpr shortcut::ChangesMember<float> twnFloatField;
inline constexpr shortcut::ChangesMember<int> twnIntField;
inline constexpr shortcut::ChangesMember<Vector2> twnVector2Field;
inline constexpr shortcut::ChangesMember<Vector3> twnVector3Field;
inline constexpr shortcut::ChangesMember<Vector4> twnVector4Field;
inline constexpr shortcut::ChangesMember<Quaternion> twnQuaternionField;
inline constexpr shortcut::ChangesMember<Color> twnColorField;
inline constexpr shortcut::ChangesMember<Bounds> twnBoundsField;
inline constexpr shortcut::ChangesMember<Rect> twnRectField;
inline constexpr shortcut::ChangesMember<RectOffset> twnRectOffsetField;

}  // namespace STweenFieldExtension
}  // namespace ZAvedureve
