#pragma once

#include <map>
#include <string>

#include "platform/reflect/json_mapper.h"
#include "platform/scene/asset.h"
#include "platform/scene/scene_event.h"
#include "platform/scene/scene_object.h"

namespace platform {

/// Reads the values of one scene file: references, assets, bound calls and the short forms. Unlike
/// its base it takes an unknown key for an error.
class SceneDataMapper final : public JsonMapper {
 public:
  /// Adds named "assets", "colors" or "styles".
  void Define(std::string_view kind, const Json& entries);
  void Identify(std::string_view id, SceneObject& object);

  /// The fields of the style that `fields` names, overlaid with its own.
  JsonObject WithStyle(JsonObject fields) const;
  /// Takes "type" out of `fields` and finds that type.
  static const Type& TakeType(JsonObject& fields);

  void Fill(SceneMember& target, const JsonObject& fields);

 private:
  bool ReadSpecial(const Json& json, Instance target) override;
  const DataMember* MemberFor(const Type& type, std::string_view key) override;

  bool ReadShortForm(const Json& json, Instance target);
  void ReadCall(const JsonObject& json, BoundCall& call);
  Ref<EngineObject> Resolve(const Json& json, const Type& wanted);
  Ref<EngineObject> FindInScene(std::string_view reference, const Type& wanted) const;
  Ref<Asset> FindAsset(const std::string& name, const Type& wanted);
  Ref<Asset> CreateAsset(JsonObject fields);

  JsonObject assetDefinitions_, colors_, styles_;
  std::map<std::string, SceneObject*, std::less<>> objects_;
  /// By name and, for a file, the type that it was loaded for.
  std::map<std::pair<std::string, const Type*>, Ref<Asset>> assets_;
  SceneObject* self_ = nullptr;
};

}  // namespace platform
