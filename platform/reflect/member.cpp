/*
 * Carries out reads, writes and calls on members through the type-erased functions that
 * TypeBuilder stored. A field has only `locate_` and works on its own storage, while a property
 * goes through `read_` and `write_`. Those functions trust the addresses they get, so types are
 * matched here first.
 */
#include "platform/reflect/member.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/reflect/type.h"

namespace platform {
namespace {

[[noreturn]] void ThrowUnable(const Member& member, std::string_view reason) {
  throw InvalidOperationError(
      Format("{0}.{1} {2}", member.DeclaringType().Name(), member.Name(), reason));
}

/// Where `value` lies as a `type`; in `scratch` when it had to be converted.
void* AddressAs(const Type& type, Instance value, Value& scratch) {
  if (void* address = value.TryCast(type)) return address;
  // Only a reference is converted; for another kind that did not fit, Cast is left to raise the
  // error.
  if (type.Kind() != TypeKind::Reference) return value.Cast(type);
  scratch = Value(type);
  scratch.Get().Assign(value);
  return scratch.Get().Cast(type);
}

}  // namespace

bool DataMember::IsSaved() const {
  // Transient wins even over Saved.
  if (isStatic_ || FindMark<Transient>()) return false;
  return (IsField() && IsPublic()) || FindMark<Saved>();
}

Instance DataMember::Locate(Instance owner) const {
  if (!locate_) ThrowUnable(*this, "is not a field");
  return {ValueType(), locate_(OwnerAddress(owner))};
}

Value DataMember::Get(Instance owner) const {
  Value value(ValueType());
  ReadInto(owner, value.Get());
  return value;
}

void DataMember::ReadInto(Instance owner, Instance result) const {
  if (locate_) return result.Assign(Locate(owner));
  if (!read_) ThrowUnable(*this, "cannot be read");
  // `read_` assigns to the memory as a ValueType. Another result type therefore goes by way of
  // Get, whose own call back here has the exact type and passes this test.
  if (&result.GetType() != &ValueType()) return result.Assign(Get(owner).Get());
  read_(OwnerAddress(owner), result.Cast(ValueType()));
}

void DataMember::Set(Instance owner, Instance value) const {
  if (locate_) return Locate(owner).Assign(value);
  if (!write_) ThrowUnable(*this, "cannot be written");
  Value scratch;
  write_(OwnerAddress(owner), AddressAs(ValueType(), value, scratch));
}

void DataMember::Edit(Instance owner, const std::function<void(Instance)>& edit) const {
  if (locate_) return edit(Locate(owner));
  // Without a getter the edit starts from a new value, not from the current one.
  const Value copy = read_ ? Get(owner) : Value(ValueType());
  edit(copy.Get());
  // Not reached when `edit` throws, so the setter then does not run.
  Set(owner, copy.Get());
}

bool Method::Accepts(std::span<const Instance> arguments) const {
  // Differing counts compare as unequal, so they need no test of their own.
  return std::ranges::equal(parameters_, arguments, [](TypeGetter parameter, Instance argument) {
    return parameter().Accepts(argument);
  });
}

void Method::Invoke(Instance owner, std::span<const Instance> arguments) const {
  if (arguments.size() != parameters_.size()) {
    throw ArgumentError(
        Format("{0} takes {1} arguments, not {2}", name_, parameters_.size(), arguments.size()));
  }
  // Sized up front, because `addresses` may point into these values: they must neither move nor
  // die before `invoke_` returns.
  std::vector<Value> scratch(arguments.size());
  std::vector<void*> addresses(arguments.size());
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    addresses[at] = AddressAs(parameters_[at](), arguments[at], scratch[at]);
  }
  invoke_(OwnerAddress(owner), addresses.data());
}

}  // namespace platform
