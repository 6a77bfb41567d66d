#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/collection_pool.h"
#include "framework/runtime/json_mapper_instance.h"
#include "framework/runtime/s_behaviour.h"

namespace ZAvedureve {

/// A record of a table. Its `Describe` names this as an Interface.
class SDatabaseInfo {
 public:
  virtual ~SDatabaseInfo() = default;

  /// After the table has been read.
  virtual void OnValidate() = 0;
};

/// The engine object that a path in a table's JSON stands for.
struct LinkedObjectData {
  static void Describe(platform::TypeBuilder<LinkedObjectData>& type);

  bool IsMatch(std::string_view key) const { return key == path; }

  std::string path;
  platform::Ref<platform::EngineObject> obj;
};

/// A base for a component that fills its described members from a JSON text when it is created. A
/// Ref is written there as a path; one without a link gives null and gains an empty link. An
/// override of OnCreate or OnDestroy calls this one.
class SDatabase : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<SDatabase>& type);

  /// The last one created, else an active one in the loaded scenes, else null.
  static platform::Ref<SDatabase> singletone();

  /// The instance fields that `type` itself declares and that can hold table data: those that are
  /// public or Saved, and not marked JsonIgnore.
  static PList<const platform::DataMember*> GetSavableFields(const platform::Type& type);

  SDatabase();

  /// Reads `jsonData` again, then validates. After an error, what was read until then stays.
  void Load();
  void LoadCheck() { Validate(false); }
  /// Tells the records in the savable fields; none of a list whose first element is no record.
  void Validate(bool isLoading);

  /// The first such link, or null. Reading may move the links.
  LinkedObjectData* FindObject(std::string_view path);
  LinkedObjectData* FindObject(const platform::Ref<platform::EngineObject>& object);

  std::vector<LinkedObjectData> linkedObjects;
  std::string jsonData;
  /// For an editor; nothing reads it at run time.
  std::string rootPath;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

  JsonMapperInstance jsonMapper;

 private:
  platform::Ref<platform::EngineObject> Import(const platform::Json& value);
  platform::Json Export(const platform::Ref<platform::EngineObject>& object);
};

}  // namespace ZAvedureve
