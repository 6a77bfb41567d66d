#include "platform/reflect/instance.h"

#include "platform/base/format.h"
#include "platform/reflect/type.h"

namespace platform {
namespace {

/// One of a type's operations, which only some types have.
template <class Operation>
Operation Require(Operation operation, const Type& type, std::string_view what) {
  if (!operation) throw NotSupportedError(Format("A {0} cannot be {1}", type.Name(), what));
  return operation;
}

}  // namespace

Instance Instance::OfDynamic(const std::type_info& type, const void* address) {
  const Type* described = FindType(type);
  return described ? Instance(*described, const_cast<void*>(address)) : Instance();
}

const Type& Instance::GetType() const {
  if (!address_) throw NullReferenceError("The instance is null");
  return *type_;
}

void* Instance::TryCast(const Type& type) const {
  if (!address_ || type_ == &type) return address_;
  for (const Type::Parent& parent : type_->parents_) {
    if (void* part = Instance(*parent.type, parent.upcast(address_)).TryCast(type)) return part;
  }
  return nullptr;
}

void* Instance::Cast(const Type& type) const {
  if (void* part = TryCast(type)) return part;
  throw InvalidCastError(Format("A {0} is not a {1}", GetType().Name(), type.Name()));
}

void Instance::Assign(Instance source) const {
  const Type& type = GetType();
  if (type.Kind() == TypeKind::Reference && &source.GetType() != &type &&
      source.GetType().Kind() == TypeKind::Reference) {
    return Bind(source.Content());
  }
  Require(type.operations_.assign, type, "copied")(address_, source.Cast(type));
}

long long Instance::EnumNumber() const {
  return Require(GetType().operations_.enumNumber, *type_, "read as a number")(address_);
}

void Instance::SetEnumNumber(long long number) const {
  if (!Require(GetType().operations_.setEnumNumber, *type_, "numbered")(address_, number)) {
    throw OverflowError(Format("{0} is beyond the range of {1}", number, type_->Name()));
  }
}

std::size_t Instance::Count() const {
  return Require(GetType().operations_.count, *type_, "counted")(address_);
}

void Instance::Resize(std::size_t count) const {
  Require(GetType().operations_.resize, *type_, "resized")(address_, count);
}

Instance Instance::Element(std::size_t index) const {
  index = CheckedIndex(static_cast<std::ptrdiff_t>(index), Count());
  return type_->operations_.element(address_, index);
}

Instance Instance::Content() const {
  return Require(GetType().operations_.content, *type_, "followed")(address_);
}

Instance Instance::Emplace() const {
  return Require(GetType().operations_.emplace, *type_, "filled")(address_);
}

void Instance::Bind(Instance object) const {
  Require(GetType().operations_.bind, *type_, "bound")(address_, object);
}

Value::Value(const Type& type)
    : object_(type, Require(type.operations_.create, type, "constructed")()) {}

Value::Value(const Value& other) {
  if (!other) return;
  Value copy(other.object_.GetType());
  copy.object_.Assign(other.object_);
  object_ = copy.Release();
}

Value::~Value() {
  if (object_) object_.type_->operations_.destroy(object_.address_);
}

}  // namespace platform
