/*
 * Finds methods and fields by name at run time, then calls or accesses them. Call filters the
 * overloads by flags and picks one by its arguments, while Store goes through WithField, which
 * walks up the base types. Both run inside Logged, so a failed search and an exception alike end
 * as a log entry and false.
 */
#include "framework/runtime/reflection_helper.h"

#include <algorithm>

#include "framework/core/s_log.h"

namespace ZAvedureve::ReflectionHelper {

using platform::ArgumentError;
using platform::DataMember;
using platform::Format;
using platform::Instance;
using platform::Member;
using platform::Method;
using platform::Type;
using platform::TypeGetter;
using platform::Value;

namespace {

using detail::Arguments;
using detail::Target;

// True when adding the flag changes nothing, that is, when all its bits are set already.
bool Has(MemberFlags flags, MemberFlags flag) { return (flags | flag) == flags; }

std::string FlagsText(MemberFlags flags) {
  using enum MemberFlags;
  std::string text;
  for (const auto& [flag, name] :
       {std::pair(Instance, "Instance"), std::pair(Static, "Static"), std::pair(Public, "Public"),
        std::pair(NonPublic, "NonPublic")}) {
    if (Has(flags, flag)) text.append(text.empty() ? "" : ", ").append(name);
  }
  return text;
}

// From a derived type, a base's public instance members are found without further ado, but its
// static or non-public ones need UseParent::Yes. The flags must then name both sides: a public
// static member needs Static and Public together.
bool IsFound(const Member& member, const Type& from, MemberFlags flags, UseParent useParent) {
  const bool isInherited = member.IsPublic() && !member.IsStatic();
  return (&member.DeclaringType() == &from || isInherited || useParent == UseParent::Yes) &&
         Has(flags, member.IsStatic() ? MemberFlags::Static : MemberFlags::Instance) &&
         Has(flags, member.IsPublic() ? MemberFlags::Public : MemberFlags::NonPublic);
}

const DataMember* FindField(const Type& from, std::string_view name, MemberFlags flags,
                            UseParent useParent) {
  // Starts at the most derived type, so a field that hides one of the same name in a base is found
  // first.
  for (const Type* type = &from; type; type = type->Base()) {
    for (const DataMember& member : type->DataMembers()) {
      if (member.IsField() && member.Name() == name && IsFound(member, from, flags, useParent)) {
        return &member;
      }
    }
  }
  return nullptr;
}

ParameterTypes TypesOf(const Method& method) {
  ParameterTypes types;
  for (const TypeGetter parameter : method.Parameters()) types.push_back(&parameter());
  return types;
}

std::vector<Instance> InstancesOf(const std::vector<Value>& values) {
  std::vector<Instance> instances;
  for (const Value& value : values) instances.push_back(value.Get());
  return instances;
}

const Method* OnlyOne(const std::vector<const Method*>& methods) {
  if (methods.empty()) return nullptr;
  // One with the same parameters is the base's, which the first hides.
  for (const Method* other : methods) {
    if (TypesOf(*other) != TypesOf(*methods.front())) {
      throw ArgumentError(Format("Several methods are named '{0}'", other->Name()));
    }
  }
  return methods.front();
}

// Without arguments the name alone must settle it, and the method found may still have parameters.
// Otherwise an exact match of types goes before one that merely accepts the values, so the order
// of the overloads can't put a looser match ahead of an exact one.
const Method* ChooseOverload(const std::vector<const Method*>& methods,
                             const Arguments& arguments) {
  if (arguments.values.empty()) return OnlyOne(methods);
  ParameterTypes types = arguments.types.value_or(ParameterTypes());
  if (!arguments.types) {
    for (const Value& value : arguments.values) types.push_back(&value.Get().GetType());
  }
  for (const Method* method : methods) {
    if (TypesOf(*method) == types) return method;
  }
  // Types that the caller named must match exactly; the looser search is only for types taken from
  // the values.
  if (arguments.types) return nullptr;
  for (const Method* method : methods) {
    if (method->Accepts(InstancesOf(arguments.values))) return method;
  }
  return nullptr;
}

// An explicit type goes before the object's own, so a search can start at a base type.
const Type& TypeToSearch(Target target) {
  return target.type ? *target.type : target.object.GetType();
}

// Also catches what the called method or the field action throws, so false doesn't prove that
// nothing was done.
bool Logged(const std::function<bool()>& attempt) {
  try {
    return attempt();
  } catch (...) {
    SLog::Exception(std::current_exception());
    return false;
  }
}

}  // namespace

// Types are compared by address, and a type counts as an instance of itself.
bool InstanceOf(const Type& target, const Type& superClass) {
  return &target == &superClass || (target.Base() && InstanceOf(*target.Base(), superClass));
}

bool detail::Call(Target target, std::string_view name, MemberFlags flags, Arguments arguments) {
  return Logged([&] {
    const Type& type = TypeToSearch(target);
    std::vector<const Method*> methods = type.FindMethods(name);
    std::erase_if(methods,
                  [&](const Method* each) { return !IsFound(*each, type, flags, UseParent::No); });
    const Method* method = ChooseOverload(methods, arguments);
    std::vector<Value>& values = arguments.values;
    if (!method) {
      SLog::ErrorFormatNT("ReflectionHelper: Not Found MEthod {0} / {1} / {2}", name,
                          FlagsText(flags), values.size());
      return false;
    }
    // An empty value stands for the default of its parameter's type. The smaller of the two sizes
    // bounds the loop, since the counts may differ: with one value and two parameters only the
    // first is looked at.
    for (std::size_t at = 0; at < std::min(values.size(), method->Parameters().size()); ++at) {
      if (!values[at]) values[at] = Value(method->Parameters()[at]());
    }
    method->Invoke(target.object, InstancesOf(values));
    return true;
  });
}

bool detail::WithField(Target target, std::string_view name, MemberFlags flags, UseParent useParent,
                       const FieldAction& action) {
  return Logged([&] {
    const DataMember* field = FindField(TypeToSearch(target), name, flags, useParent);
    if (!field) {
      SLog::ErrorFormatNT("ReflectionHelper: Not Found Field {0} / {1}", name, FlagsText(flags));
      return false;
    }
    action(*field, target.object);
    return true;
  });
}

bool detail::Store(Target target, std::string_view name, MemberFlags flags, const Value& value) {
  return WithField(target, name, flags, UseParent::No,
                   [&](const DataMember& field, Instance owner) {
                     // An empty value resets the field to its type's default. The temporary that
                     // holds this default lives until the whole statement ends, so it outlasts the
                     // call to Set.
                     field.Set(owner, value ? value.Get() : Value(field.ValueType()).Get());
                   });
}

}  // namespace ZAvedureve::ReflectionHelper
