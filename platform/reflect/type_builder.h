/*
 * Builds the one Type of each C++ type, at the first call of TypeOf. Build records how to create,
 * destroy and assign a T, then picks its kind, and for a class runs its Describe, which calls back
 * into Base, Field, Property and Method. These wrap typed member pointers in functions over void*,
 * which Instance, Value and the members later call without knowing T. Contents and parameters are
 * kept as pointers to TypeOf and not as types, so that they are looked up only when needed.
 */
#pragma once

#include <utility>

#include "platform/reflect/math_types.h"
#include "platform/reflect/traits.h"
#include "platform/reflect/type.h"

namespace platform {

/// Describes a class, from its `static void Describe(TypeBuilder<T>&)` or from a free function of
/// that name beside it. A class that only inherits a `Describe` gets that class as its base and no
/// members of its own, so one that others derive from should have its own.
/// Marks (NonPublic, Saved, or any value) follow a member's other arguments.
template <class T>
class TypeBuilder {
 public:
  template <class Parent>
  TypeBuilder& Base() {
    // Runs at once, unlike the lookup of a field's type, so the base is fully described before its
    // derived class.
    type_.base_ = &TypeOf<Parent>();
    return Interface<Parent>();
  }

  template <class Parent>
  TypeBuilder& Interface() {
    // The address must become a T* before it becomes a Parent*. With several bases the parent may
    // lie some bytes into the object, and a cast straight from void* would miss that offset.
    type_.parents_.push_back({&TypeOf<Parent>(), [](void* self) -> void* {
                                return static_cast<Parent*>(static_cast<T*>(self));
                              }});
    return *this;
  }

  /// Marks the type itself.
  TypeBuilder& Mark(std::any mark) {
    type_.marks_.push_back(std::move(mark));
    return *this;
  }

  template <class Content, class Owner, class... Marks>
  TypeBuilder& Field(std::string_view name, Content Owner::*field, Marks... marks) {
    // `Owner` may be a base of T that declares the field; the object is still taken as a T, which
    // is what OwnerAddress hands over.
    AddData<Content>(name, false, std::move(marks)...).locate_ = [field](void* owner) -> void* {
      return &(static_cast<T*>(owner)->*field);
    };
    return *this;
  }

  /// A static field.
  template <class Content, class... Marks>
  TypeBuilder& Field(std::string_view name, Content* field, Marks... marks) {
    AddData<Content>(name, true, std::move(marks)...).locate_ = [field](void*) -> void* {
      return field;
    };
    return *this;
  }

  /// The getter and the setter are member or static functions; one of them may be nullptr.
  template <class Getter, class Setter, class... Marks>
  TypeBuilder& Property(std::string_view name, Getter getter, Setter setter, Marks... marks) {
    using Content = decltype(PropertyValue(getter, setter));
    // A pointer to a member function does not count as a pointer here, and neither does nullptr.
    // One static accessor is thus enough to make the property static, and its owner null.
    const bool isStatic = std::is_pointer_v<Getter> || std::is_pointer_v<Setter>;
    DataMember& member = AddData<Content>(name, isStatic, std::move(marks)...);
    if constexpr (!std::is_null_pointer_v<Getter>) {
      // `result` must point to a live Content, since it is assigned to and not constructed. A
      // getter that returns a string_view fills a std::string.
      member.read_ = [getter](void* owner, void* result) {
        *static_cast<Content*>(result) = detail::CallOn<T>(owner, getter);
      };
    }
    if constexpr (!std::is_null_pointer_v<Setter>) {
      member.write_ = [setter](void* owner, void* value) {
        detail::CallOn<T>(owner, setter, *static_cast<Content*>(value));
      };
    }
    return *this;
  }

  /// A property that is scene data. Its setter also runs before the component is created.
  template <class Getter, class Setter, class... Marks>
  TypeBuilder& Setting(std::string_view name, Getter getter, Setter setter, Marks... marks) {
    return Property(name, getter, setter, Saved(), std::move(marks)...);
  }

  /// A member or static function. Overloads are described one by one under the same name.
  template <class Function, class... Marks>
  TypeBuilder& Method(std::string_view name, Function function, Marks... marks) {
    // Qualified, because inside this class `Method` names the function template. The reference is
    // good only until the next method is added.
    platform::Method& method = type_.methods_.emplace_back();
    Declare(method, name, std::is_pointer_v<Function>, std::move(marks)...);
    // ParametersOf has no body and is used for its return type alone; the empty ParameterList
    // carries the parameter types into BindCall.
    BindCall(method, function, decltype(detail::ParametersOf(function))());
    return *this;
  }

 private:
  friend const Type& TypeOf<T>();

  TypeBuilder() = default;

  const Type& Build() {
    AddLifetime();
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
      type_.kind_ = TypeKind::Scalar;
    } else if constexpr (std::is_enum_v<T>) {
      AddEnum();
    } else if constexpr (detail::kIsA<T, std::vector>) {
      AddList();
    } else if constexpr (detail::kIsA<T, std::optional> || detail::kIsA<T, std::shared_ptr>) {
      AddNullable();
    } else if constexpr (requires { typename T::Referent; }) {
      AddReference();
    } else if constexpr (requires { T::Describe(*this); }) {
      // An inherited Describe takes the base's builder and so does not match here. Such a class
      // falls through to the last branch, which finds the declaring class from the function's
      // parameter. A class with no Describe at all ends as a record without members.
      T::Describe(*this);
    } else if constexpr (requires { Describe(*this); }) {
      Describe(*this);
    } else if constexpr (requires { detail::DescribedClass(&T::Describe); }) {
      Base<std::remove_pointer_t<decltype(detail::DescribedClass(&T::Describe))>>();
    }
    // Comes last, so that FindType cannot return a type that is still being filled.
    return type_.Publish(typeid(T));
  }

  static T& Self(void* address) { return *static_cast<T*>(address); }

  void AddLifetime() {
    Type::Operations& operations = type_.operations_;
    // An operation that T does not support stays null, which is how CanCopy, for one, finds out.
    if constexpr (std::is_default_constructible_v<T>) {
      operations.create = []() -> void* { return new T(); };
    }
    if constexpr (std::is_destructible_v<T> && !std::is_abstract_v<T>) {
      operations.destroy = [](void* self) { delete static_cast<T*>(self); };
    }
    if constexpr (std::is_copy_assignable_v<T>) {
      operations.assign = [](void* self, const void* from) {
        Self(self) = *static_cast<const T*>(from);
      };
    }
  }

  void AddEnum() {
    type_.kind_ = TypeKind::Enum;
    type_.enumerators_ = EnumEntries<T>();
    type_.operations_.enumNumber = [](void* self) { return static_cast<long long>(Self(self)); };
    type_.operations_.setEnumNumber = [](void* self, long long number) {
      // Only the range is tested: for an enumeration kept in an unsigned char, 255 is stored,
      // while 300 returns false and leaves the value alone.
      const bool fits = std::in_range<std::underlying_type_t<T>>(number);
      if (fits) Self(self) = static_cast<T>(number);
      return fits;
    };
  }

  void AddList() {
    type_.kind_ = TypeKind::List;
    type_.contentType_ = &TypeOf<typename T::value_type>;
    type_.operations_.count = [](void* self) { return Self(self).size(); };
    type_.operations_.resize = [](void* self, std::size_t count) { Self(self).resize(count); };
    // Unchecked, so `at` must be below the count. The result points into the vector's storage, and
    // a resize may leave it dangling.
    type_.operations_.element = [](void* self, std::size_t at) {
      return Instance::Of(*(Self(self).data() + at));
    };
  }

  template <class Content>
  void AddContent(TypeKind kind) {
    type_.kind_ = kind;
    type_.contentType_ = &TypeOf<Content>;
    type_.operations_.content = [](void* self) {
      // Tests whether there is a content, not what it is: an optional that holds false gives that
      // false, and just an empty one gives an empty Instance.
      return Self(self) ? Instance::Of(*Self(self)) : Instance();
    };
  }

  void AddNullable() {
    using Content = std::remove_cvref_t<decltype(*std::declval<T>())>;
    AddContent<Content>(TypeKind::Nullable);
    // Without a default constructor there is nothing to fill the nullable with, and `emplace`
    // stays null.
    if constexpr (std::is_default_constructible_v<Content>) {
      type_.operations_.emplace = [](void* self) {
        if constexpr (detail::kIsA<T, std::optional>) {
          return Instance::Of(Self(self).emplace());
        } else {
          // Makes a new object, so other owners of the old one keep it unchanged.
          return Instance::Of(*(Self(self) = std::make_shared<Content>()));
        }
      };
    }
  }

  void AddReference() {
    AddContent<typename T::Referent>(TypeKind::Reference);
    type_.operations_.bind = [](void* self, Instance object) {
      // An empty Instance clears the reference.
      Self(self) = object ? T(&object.As<typename T::Referent>()) : T();
    };
  }

  // Used only inside decltype and never run, so the null owner does no harm. The getter decides
  // the type; without one, the setter's parameter does, and it must have exactly one.
  template <class Getter, class Setter>
  static auto PropertyValue(Getter getter, Setter setter) {
    if constexpr (std::is_null_pointer_v<Getter>) {
      return decltype(detail::OnlyParameter(detail::ParametersOf(setter)))();
    } else {
      return detail::Stored<decltype(detail::CallOn<T>(nullptr, getter))>();
    }
  }

  template <class... Marks>
  void Declare(Member& member, std::string_view name, bool isStatic, Marks... marks) {
    member.name_ = name;
    member.declaringType_ = &type_;
    member.isStatic_ = isStatic;
    (member.marks_.emplace_back(std::move(marks)), ...);
  }

  template <class Content, class... Marks>
  DataMember& AddData(std::string_view name, bool isStatic, Marks... marks) {
    // The reference lasts until the next member is added, so callers finish with it at once.
    DataMember& member = type_.dataMembers_.emplace_back();
    Declare(member, name, isStatic, std::move(marks)...);
    // Stored uncalled, which lets a class hold a list of its own type: calling it now would
    // re-enter the TypeOf that is still being initialised.
    member.valueType_ = &TypeOf<Content>;
    return member;
  }

  template <class Function, class... Parameters>
  static void BindCall(platform::Method& method, Function function,
                       detail::ParameterList<Parameters...>) {
    // A function of (int, std::string_view) gets the types int and std::string, and its two
    // arguments are then read from `arguments[0]` and `arguments[1]` as just those.
    method.parameters_ = {&TypeOf<detail::Stored<Parameters>>...};
    method.invoke_ = [function](void* owner, [[maybe_unused]] void* const* arguments) {
      [&]<std::size_t... At>(std::index_sequence<At...>) {
        (void)detail::CallOn<T>(owner, function,
                                *static_cast<detail::Stored<Parameters>*>(arguments[At])...);
      }
      (std::index_sequence_for<Parameters...>());
    };
  }

  // Never deleted, as the registry and other types keep its address.
  Type& type_ = *new Type(typeid(T));
};

template <class T>
const Type& TypeOf() {
  // Initialising a local static runs once even with several threads, which keeps types unique and
  // lets them be compared by address.
  static const Type& type = TypeBuilder<T>().Build();
  return type;
}

}  // namespace platform
