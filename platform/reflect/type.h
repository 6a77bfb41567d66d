#pragma once

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/reflect/instance.h"
#include "platform/reflect/member.h"

namespace platform {

enum class TypeKind {
  /// A bool, number, character or string.
  Scalar,
  Enum,
  /// A std::vector.
  List,
  /// A std::optional or std::shared_ptr.
  Nullable,
  /// A Ref to an engine object.
  Reference,
  /// Any other class.
  Record,
};

/// What the registry knows of one C++ type. Types are unique, never change and live for ever.
class Type : public Marked {
 public:
  /// Without its namespace.
  const std::string& Name() const { return name_; }
  TypeKind Kind() const { return kind_; }

  /// The base class, or null; never an interface.
  const Type* Base() const { return base_; }
  /// Whether this is `other`, derives from it or implements it.
  bool IsA(const Type& other) const;
  /// Whether Instance::Assign takes `value` for an object of this type.
  bool Accepts(Instance value) const;
  bool CanCopy() const { return operations_.assign != nullptr; }

  /// What a list, nullable or reference holds; raises InvalidOperationError for other kinds.
  const Type& ContentType() const;
  std::span<const EnumEntry> Enumerators() const { return enumerators_; }

  /// Those that the type itself declares, in order.
  std::span<const DataMember> DataMembers() const { return dataMembers_; }
  std::span<const Method> Methods() const { return methods_; }

  /// These search the type and then its bases, public or not. A field wins over a property.
  const DataMember* FindDataMember(std::string_view name) const;
  std::vector<const Method*> FindMethods(std::string_view name) const;
  /// The first of that name that accepts the arguments.
  const Method* FindMethod(std::string_view name, std::span<const Instance> arguments) const;

 private:
  friend class Instance;
  friend class Value;
  template <class>
  friend class TypeBuilder;

  struct Parent {
    const Type* type;
    void* (*upcast)(void*);
  };

  /// Null where the type has no such operation.
  struct Operations {
    void* (*create)();
    void (*destroy)(void*);
    void (*assign)(void*, const void*);
    long long (*enumNumber)(void*);
    bool (*setEnumNumber)(void*, long long);
    std::size_t (*count)(void*);
    void (*resize)(void*, std::size_t);
    Instance (*element)(void*, std::size_t);
    Instance (*content)(void*);
    Instance (*emplace)(void*);
    void (*bind)(void*, Instance);
  };

  explicit Type(const std::type_info& info);
  /// Makes the finished type known to FindType.
  const Type& Publish(const std::type_info& info) const;

  std::string name_;
  TypeKind kind_ = TypeKind::Record;
  const Type* base_ = nullptr;
  std::vector<Parent> parents_;
  TypeGetter contentType_ = nullptr;
  std::span<const EnumEntry> enumerators_;
  std::vector<DataMember> dataMembers_;
  std::vector<Method> methods_;
  Operations operations_{};
};

/// Makes a type known by its name, for scene files. Doing so twice is harmless; another type of
/// the same name raises InvalidOperationError.
void RegisterType(const Type& type);

template <class... Types>
void RegisterTypes() {
  (RegisterType(TypeOf<Types>()), ...);
}

/// A registered type, or null.
const Type* FindType(std::string_view name);
/// A type for which TypeOf has been called, or null.
const Type* FindType(const std::type_info& info);
/// In the order of their names.
std::vector<const Type*> RegisteredTypes();

}  // namespace platform

// TypeOf needs the builder, and the builder needs Type.
#include "platform/reflect/type_builder.h"
