/*
 * Keeps the two process-wide tables of types and answers questions about a type's ancestry and
 * members. TypeOf enters each type in `described` through Publish once it is built, while
 * `registered` holds just those given to RegisterType. One mutex guards both tables; a finished
 * type is read without it.
 */
#include "platform/reflect/type.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "platform/base/format.h"

namespace platform {
namespace {

struct Registry {
  // Not recursive, so nothing may call TypeOf while holding it: a type's first use ends in
  // Publish, which locks it again.
  std::mutex mutex;
  std::unordered_map<std::type_index, const Type*> described;
  // The keys view the types' own names, which stay valid because types are never destroyed.
  std::map<std::string_view, const Type*> registered;
};

Registry& TheRegistry() {
  // Never destroyed, like the types in it: a Value in a static needs its type at exit.
  static auto& registry = *new Registry;
  return registry;
}

template <class Map, class Key>
const Type* LookUp(const Map& map, const Key& key) {
  const std::lock_guard lock(TheRegistry().mutex);
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

}  // namespace

Type::Type(const std::type_info& info) : name_(ShortTypeName(info)) {}

const Type& Type::Publish(const std::type_info& info) const {
  const std::lock_guard lock(TheRegistry().mutex);
  TheRegistry().described.emplace(info, this);
  return *this;
}

bool Type::IsA(const Type& other) const {
  // Interfaces count too, as Base and Interface both add to `parents_`.
  return this == &other || std::ranges::any_of(parents_, [&](const Parent& parent) {
           return parent.type->IsA(other);
         });
}

bool Type::Accepts(Instance value) const {
  if (!value) return false;
  if (kind_ != TypeKind::Reference || value.GetType().kind_ != TypeKind::Reference) {
    return value.GetType().IsA(*this);
  }
  // Between two references the object held decides, not the reference types: a null one fits any
  // reference, and one holding a derived object fits a reference to its base.
  const Instance object = value.Content();
  return !object || object.GetType().IsA(ContentType());
}

const Type& Type::ContentType() const {
  if (!contentType_) throw InvalidOperationError(Format("A {0} holds no other type", name_));
  return contentType_();
}

const DataMember* Type::FindDataMember(std::string_view name) const {
  const DataMember* property = nullptr;
  for (const Type* type = this; type; type = type->base_) {
    for (const DataMember& member : type->dataMembers_) {
      if (member.Name() != name) continue;
      // A field ends the search at once, so a base's field `size` wins over a derived property
      // `size`. Among properties the most derived is kept.
      if (member.IsField()) return &member;
      if (!property) property = &member;
    }
  }
  return property;
}

std::vector<const Method*> Type::FindMethods(std::string_view name) const {
  std::vector<const Method*> found;
  for (const Type* type = this; type; type = type->base_) {
    for (const Method& method : type->methods_) {
      if (method.Name() == name) found.push_back(&method);
    }
  }
  return found;
}

const Method* Type::FindMethod(std::string_view name, std::span<const Instance> arguments) const {
  // Derived methods come first, so they win over a base's when both accept the arguments.
  for (const Method* method : FindMethods(name)) {
    if (method->Accepts(arguments)) return method;
  }
  return nullptr;
}

void RegisterType(const Type& type) {
  const std::lock_guard lock(TheRegistry().mutex);
  // An existing entry is left as it is by emplace, which returns it for the comparison. Names lack
  // their namespace, so `a::Item` and `b::Item` clash, and the first stays registered.
  if (TheRegistry().registered.emplace(type.Name(), &type).first->second != &type) {
    throw InvalidOperationError(Format("Two types are named {0}", type.Name()));
  }
}

const Type* FindType(std::string_view name) { return LookUp(TheRegistry().registered, name); }

const Type* FindType(const std::type_info& info) {
  return LookUp(TheRegistry().described, std::type_index(info));
}

std::vector<const Type*> RegisteredTypes() {
  const std::lock_guard lock(TheRegistry().mutex);
  std::vector<const Type*> types;
  for (const auto& [name, type] : TheRegistry().registered) types.push_back(type);
  return types;
}

}  // namespace platform
