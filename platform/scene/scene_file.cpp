/*
 * Builds a scene file's objects on a stage in two passes. The first registers definitions and
 * creates the whole tree, queueing the fields of each object and component; the second assigns the
 * queued fields, when every id is known. The reader keeps track of its place throughout, so that
 * an error of either pass can be reported with it.
 */
#include "platform/scene/scene_file.h"

#include "platform/base/file.h"
#include "platform/base/format.h"
#include "platform/scene/application.h"
#include "platform/scene/scene_data_mapper.h"
#include "platform/scene/stage.h"

namespace platform {
namespace {

Json ReadJsonFile(const std::filesystem::path& file) {
  return ParseJson(ReadFile(Application::Settings().assetFolder / file), JsonSyntax::Relaxed);
}

// The empty list is static because a reference to it is returned.
const JsonArray& ListAt(const JsonObject& object, std::string_view key) {
  static const JsonArray kNone;
  const Json* list = object.if_contains(key);
  return list ? AsArray(*list) : kNone;
}

class SceneFileReader {
 public:
  explicit SceneFileReader(Stage& stage) : stage_(stage) {}

  void Read(const std::filesystem::path& file) {
    const Json document = ReadJsonFile(file);
    ReadDefinitions(AsObject(document));
    for (const Json& object : ListAt(AsObject(document), "objects")) Create(object, nullptr, "");
    for (const Assignment& next : assignments_) {
      place_ = next.place;
      mapper_.Fill(*next.target, next.fields);
    }
  }

  /// Where reading has got to.
  std::string Place() const {
    const std::string& member = mapper_.FailedPath();
    return member.empty() ? place_ : place_ + ", " + member;
  }

 private:
  /// Fields wait until everything exists, since they may refer to anything.
  struct Assignment {
    SceneMember* target;
    JsonObject fields;
    std::string place;
  };

  void ReadDefinitions(const JsonObject& document) {
    for (const Json& included : ListAt(document, "include")) {
      place_ = AsText(included);
      const Json shared = ReadJsonFile(place_);
      // An included file may hold definitions only: Define refuses "include" and "objects" as
      // unknown sections.
      for (const auto& [kind, entries] : AsObject(shared)) mapper_.Define(kind, entries);
    }
    place_.clear();
    // Comes after the included files, so the scene's own definitions replace theirs of the same
    // name.
    for (const auto& [kind, entries] : document) {
      if (kind != "include" && kind != "objects") mapper_.Define(kind, entries);
    }
  }

  void Create(const Json& json, Transform* parent, const std::string& parentPath) {
    place_ = parentPath;
    JsonObject fields = AsObject(json);
    // Moves a key's value out and drops the key. What is left in the end are the fields of the
    // scene object itself.
    const auto take = [&fields](std::string_view key, Json absent) {
      if (Json* value = fields.if_contains(key)) absent = std::move(*value);
      fields.erase(key);
      return absent;
    };

    const std::string name(AsText(take("name", "SceneObject")));
    // "Door" below "Room" gets the path "Room/Door", which serves error messages only.
    const std::string path = place_ = parentPath.empty() ? name : parentPath + "/" + name;
    const bool isRect = fields.contains("rect");
    SceneObject& object =
        stage_.Create(name, isRect ? TransformKind::Rect : TransformKind::Plain, parent);
    if (fields.contains("id")) mapper_.Identify(AsText(take("id", nullptr)), object);

    Transform& transform = *object.GetTransform();
    Plan(transform, AsObject(take(isRect ? "rect" : "transform", JsonObject())), path);
    const Json components = take("components", JsonArray());
    for (const Json& component : AsArray(components)) {
      // The style is merged before the type is taken, so a style may supply the "type" as well.
      JsonObject settings = mapper_.WithStyle(AsObject(component));
      const Type& type = SceneDataMapper::TakeType(settings);
      Plan(*object.AddComponent(type), std::move(settings), path);
    }
    // Taken out before `fields` is moved away on the next line.
    const Json children = take("children", JsonArray());
    // Queued after the object's components and before its children, so its own fields, such as
    // "active", are set once its components are filled.
    assignments_.push_back({&object, std::move(fields), path});
    for (const Json& child : AsArray(children)) Create(child, &transform, path);
  }

  void Plan(Component& component, JsonObject fields, const std::string& path) {
    assignments_.push_back({&component, mapper_.WithStyle(std::move(fields)),
                            path + ", " + component.GetType().Name()});
  }

  Stage& stage_;
  SceneDataMapper mapper_;
  std::vector<Assignment> assignments_;
  std::string place_;
};

}  // namespace

void ReadSceneFile(const std::filesystem::path& file, Stage& stage) {
  // Lives outside the try block, because the handler asks it for the place.
  SceneFileReader reader(stage);
  try {
    reader.Read(file);
  } catch (const Error& error) {
    const std::string place = reader.Place();
    throw SceneFileError(
        Format(place.empty() ? "{0}: {2}" : "{0}: {1}: {2}", file.string(), place, error.what()));
  }
}

}  // namespace platform
