#include "framework/runtime/s_database.h"

#include "framework/core/list_extension.h"
#include "framework/runtime/shared_ref.h"
#include "platform/scene/scenes.h"

namespace ZAvedureve {

using platform::AsText;
using platform::DataMember;
using platform::EngineObject;
using platform::Format;
using platform::Instance;
using platform::InvalidCastError;
using platform::InvalidOperationError;
using platform::Json;
using platform::JsonIgnore;
using platform::Ref;
using platform::Scenes;
using platform::Type;
using platform::TypeBuilder;
using platform::TypeKind;
using platform::TypeOf;
using platform::WriteJson;

namespace {

SharedRef<SDatabase> current;

/// Whatever is held by value or is an engine object.
bool IsPrimitiveType(const Type& type) {
  if (type.Kind() == TypeKind::Nullable) return type.ContentType().Kind() != TypeKind::Record;
  return type.Kind() != TypeKind::List;
}

bool IsSupportType(const Type& type) {
  const Type& element = type.Kind() == TypeKind::List ? type.ContentType() : type;
  return IsPrimitiveType(element) || (element.Kind() == TypeKind::Nullable &&
                                      element.ContentType().IsA(TypeOf<SDatabaseInfo>()));
}

/// The record that a value is, holds or refers to; or null.
SDatabaseInfo* RecordIn(Instance value) {
  const TypeKind kind = value.GetType().Kind();
  if (kind == TypeKind::Nullable || kind == TypeKind::Reference) value = value.Content();
  return value ? value.TryAs<SDatabaseInfo>() : nullptr;
}

void ValidateRecords(Instance value) {
  if (value.GetType().Kind() != TypeKind::List) {
    if (SDatabaseInfo* record = RecordIn(value)) record->OnValidate();
  } else if (value.Count() > 0 && RecordIn(value.Element(0))) {
    for (std::size_t at = 0; at < value.Count(); ++at) ValidateRecords(value.Element(at));
  }
}

}  // namespace

void LinkedObjectData::Describe(TypeBuilder<LinkedObjectData>& type) {
  type.Field("path", &LinkedObjectData::path).Field("obj", &LinkedObjectData::obj);
}

void SDatabase::Describe(TypeBuilder<SDatabase>& type) {
  type.Base<SBehaviour>()
      .Field("linkedObjects", &SDatabase::linkedObjects)
      .Field("jsonData", &SDatabase::jsonData)
      .Field("rootPath", &SDatabase::rootPath)
      .Method("Load", &SDatabase::Load)
      .Method("LoadCheck", &SDatabase::LoadCheck);
}

Ref<SDatabase> SDatabase::singletone() {
  if (!current.Get()) current.Set(Scenes::FindFirst<SDatabase>());
  return current.Get();
}

PList<const DataMember*> SDatabase::GetSavableFields(const Type& type) {
  auto fields = ListPool<const DataMember*>::Take();
  for (const DataMember& member : type.DataMembers()) {
    if (member.IsField() && !member.IsStatic() && (member.IsPublic() || member.IsSaved()) &&
        !member.FindMark<JsonIgnore>() && IsSupportType(member.ValueType())) {
      fields.push_back(&member);
    }
  }
  return fields;
}

SDatabase::SDatabase() {
  jsonMapper.ENGINE_OBJECT_IMPORT_FUNC = std::bind_front(&SDatabase::Import, this);
  jsonMapper.ENGINE_OBJECT_EXPORT_FUNC = std::bind_front(&SDatabase::Export, this);
}

void SDatabase::Load() {
  jsonMapper.ToObjectOverride(jsonData, Instance::Of(*this));
  Validate(false);
}

void SDatabase::Validate(bool /*isLoading*/) {
  for (const DataMember* field : GetSavableFields(GetType())) {
    ValidateRecords(field->Locate(Instance::Of(*this)));
  }
}

LinkedObjectData* SDatabase::FindObject(std::string_view path) {
  return ListExtension::TryGetEx(linkedObjects, path);
}

LinkedObjectData* SDatabase::FindObject(const Ref<EngineObject>& object) {
  const auto link = std::ranges::find(linkedObjects, object.Get(),
                                      [](const LinkedObjectData& each) { return each.obj.Get(); });
  return link == linkedObjects.end() ? nullptr : &*link;
}

void SDatabase::OnCreate() {
  current.Set(this);
  if (!jsonData.empty()) Load();
}

void SDatabase::OnDestroy() { current.ClearIf(Ref<SDatabase>(this)); }

Ref<EngineObject> SDatabase::Import(const Json& value) {
  if (value.is_null()) return nullptr;
  if (!value.is_string()) throw InvalidCastError(Format("{0} is no path", WriteJson(value)));
  const std::string_view path = AsText(value);
  if (path.empty()) return nullptr;
  if (const LinkedObjectData* link = FindObject(path)) return link->obj;
  linkedObjects.push_back({.path = std::string(path)});
  return nullptr;
}

Json SDatabase::Export(const Ref<EngineObject>& object) {
  if (!object) return nullptr;
  if (const LinkedObjectData* link = FindObject(object)) return Json(link->path);
  throw InvalidOperationError("json object export only support in editor.");
}

}  // namespace ZAvedureve
