#pragma once

#include <any>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/reflect/instance.h"

namespace platform {

/// Marks a member that its class keeps private or protected.
struct NonPublic {};
/// Marks a non-public field, or a property, as scene data: it is loaded and cloned.
struct Saved {};
/// Marks a public field as run-time state: it is neither loaded nor cloned.
struct Transient {};

/// Something that carries marks: values of any type, found again by that type.
class Marked {
 public:
  template <class Mark>
  const Mark* FindMark() const {
    for (const std::any& mark : marks_) {
      if (const auto* found = std::any_cast<Mark>(&mark)) return found;
    }
    return nullptr;
  }

 protected:
  std::vector<std::any> marks_;
};

/// Operations on a member take the object as `owner`; a static member ignores it.
class Member : public Marked {
 public:
  const std::string& Name() const { return name_; }
  const Type& DeclaringType() const { return *declaringType_; }
  bool IsStatic() const { return isStatic_; }
  bool IsPublic() const { return !FindMark<NonPublic>(); }

 protected:
  template <class>
  friend class TypeBuilder;

  void* OwnerAddress(Instance owner) const {
    return isStatic_ ? nullptr : owner.Cast(*declaringType_);
  }

  std::string name_;
  const Type* declaringType_ = nullptr;
  bool isStatic_ = false;
};

/// A field or a property. A missing getter or setter raises InvalidOperationError when it is
/// needed, a value of another type InvalidCastError.
class DataMember : public Member {
 public:
  const Type& ValueType() const { return valueType_(); }
  bool IsField() const { return static_cast<bool>(locate_); }
  bool CanRead() const { return locate_ || read_; }
  bool CanWrite() const { return locate_ || write_; }
  /// Whether it is scene data: a public instance field that is not Transient, or marked Saved.
  bool IsSaved() const;

  /// A field's own storage.
  Instance Locate(Instance owner) const;

  Value Get(Instance owner) const;
  void Set(Instance owner, Instance value) const;

  /// Allocates nothing beyond what copying a `T` does.
  template <class T>
  T GetAs(Instance owner) const {
    T value{};
    ReadInto(owner, Instance::Of(value));
    return value;
  }

  /// Has `edit` change a field in place, or a copy of a property's value that is then written back.
  void Edit(Instance owner, const std::function<void(Instance)>& edit) const;

 private:
  template <class>
  friend class TypeBuilder;

  void ReadInto(Instance owner, Instance result) const;

  TypeGetter valueType_ = nullptr;
  std::function<void*(void* owner)> locate_;
  std::function<void(void* owner, void* result)> read_;
  std::function<void(void* owner, void* value)> write_;
};

class Method : public Member {
 public:
  /// Without const and reference; a string_view is given as a string.
  std::span<const TypeGetter> Parameters() const { return parameters_; }
  bool Accepts(std::span<const Instance> arguments) const;

  /// Drops the result. Raises ArgumentError or InvalidCastError for arguments that do not fit.
  void Invoke(Instance owner, std::span<const Instance> arguments = {}) const;

 private:
  template <class>
  friend class TypeBuilder;

  std::vector<TypeGetter> parameters_;
  std::function<void(void* owner, void* const* arguments)> invoke_;
};

}  // namespace platform
