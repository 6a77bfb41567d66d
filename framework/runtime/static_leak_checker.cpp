#include "framework/runtime/static_leak_checker.h"

#include "framework/core/s_log.h"
#include "framework/runtime/inspector_marks.h"

namespace ZAvedureve {

using platform::DataMember;
using platform::Instance;
using platform::RegisteredTypes;
using platform::Type;
using platform::TypeBuilder;
using platform::TypeKind;
using platform::Value;

namespace {

std::map<std::string, Instance> PublicStaticFields() {
  std::map<std::string, Instance> fields;
  for (const Type* type : RegisteredTypes()) {
    for (const DataMember& member : type->DataMembers()) {
      if (member.IsField() && member.IsStatic() && member.IsPublic()) {
        fields[type->Name() + "." + member.Name()] = member.Locate({});
      }
    }
  }
  return fields;
}

bool IsPointer(const Type& type) {
  return type.Kind() == TypeKind::Reference || type.Kind() == TypeKind::Nullable;
}

/// The address of what a pointer holds; null for an empty pointer, and for none.
const void* Referent(Instance pointer) {
  const Instance content = pointer ? pointer.Content() : Instance();
  return content ? content.Cast(content.GetType()) : nullptr;
}

bool HoldsSameObject(Instance field, Instance recorded) {
  if (IsPointer(field.GetType())) return Referent(field) == Referent(recorded);
  if (const auto* text = field.TryAs<std::string>()) {
    return recorded && *text == recorded.As<std::string>();
  }
  return field.GetType().Kind() == TypeKind::List;
}

}  // namespace

void StaticLeakChecker::Describe(TypeBuilder<StaticLeakChecker>& type) {
  type.Base<SBehaviour>()
      .Field("recordOnAwake", &StaticLeakChecker::recordOnAwake)
      .Method("Record", &StaticLeakChecker::Record, ButtonAttribute("", "Record"))
      .Method("Compare", &StaticLeakChecker::Compare, ButtonAttribute("", "Compare"));
}

void StaticLeakChecker::OnCreate() {
  GetSceneObject()->KeepAcrossLoads();
  if (recordOnAwake) Record();
}

void StaticLeakChecker::Record() {
  values_.clear();
  for (const auto& [key, field] : PublicStaticFields()) {
    const Type& type = field.GetType();
    if (!IsPointer(type) && !field.TryAs<std::string>()) continue;
    Value copy(type);
    copy.Get().Assign(field);
    values_[key] = std::move(copy);
  }
}

void StaticLeakChecker::Compare() const {
  for (const auto& [key, field] : PublicStaticFields()) {
    const auto recorded = values_.find(key);
    if (!HoldsSameObject(field, recorded == values_.end() ? Instance() : recorded->second.Get())) {
      SLog::Debug(TAG, key);
    }
  }
}

}  // namespace ZAvedureve
