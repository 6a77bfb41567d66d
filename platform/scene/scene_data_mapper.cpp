/*
 * Turns the JSON of a scene file into values on scene objects, components and assets. Definitions
 * and ids have to be registered first; Fill then reads the fields of one target. During that read
 * MemberFor decides which keys are allowed, and ReadSpecial takes over references, bound calls and
 * short forms. A reference goes through Resolve, which may create an asset and so start a further
 * read inside the first.
 */
#include "platform/scene/scene_data_mapper.h"

#include "platform/base/file.h"
#include "platform/base/format.h"
#include "platform/math/color.h"
#include "platform/scene/application.h"

namespace platform {
namespace {

const Json& Require(const JsonObject& object, std::string_view key, std::string_view what) {
  if (const Json* value = object.if_contains(key)) return *value;
  throw KeyNotFoundError(Format("There is no {0} '{1}'", what, key));
}

// A mark on the type itself wins over one on a base; null means that no type up the chain has a
// loader.
const AssetLoader* LoaderOf(const Type* type) {
  if (!type) return nullptr;
  const auto* loader = type->FindMark<AssetLoader>();
  return loader ? loader : LoaderOf(type->Base());
}

/// The type of the one value that a bound call of that name takes.
const Type* ArgumentType(const Type& type, std::string_view name) {
  // Methods come before a data member of the same name, the order that BoundCall::Invoke also
  // follows.
  for (const Method* method : type.FindMethods(name)) {
    if (method->Parameters().size() == 1) return &method->Parameters().front()();
  }
  const DataMember* member = type.FindDataMember(name);
  return member && member->CanWrite() ? &member->ValueType() : nullptr;
}

}  // namespace

void SceneDataMapper::Define(std::string_view kind, const Json& entries) {
  JsonObject* table = kind == "assets"   ? &assetDefinitions_
                      : kind == "colors" ? &colors_
                      : kind == "styles" ? &styles_
                                         : nullptr;
  if (!table) throw KeyNotFoundError(Format("Unknown section '{0}'", kind));
  // A name that is defined again replaces the earlier entry, so the last definition wins.
  for (const auto& [name, value] : AsObject(entries)) (*table)[name] = value;
}

void SceneDataMapper::Identify(std::string_view id, SceneObject& object) {
  if (!objects_.emplace(id, &object).second) {
    throw ArgumentError(Format("Two objects have the id '{0}'", id));
  }
}

JsonObject SceneDataMapper::WithStyle(JsonObject fields) const {
  const Json* name = fields.if_contains("style");
  if (!name) return fields;
  // A copy, so the stored style stays as it was defined. Style {size: 10, color: red} under fields
  // {style: big, size: 12} gives {size: 12, color: red}; a value is replaced whole, not merged
  // inside.
  JsonObject merged = AsObject(Require(styles_, AsText(*name), "style"));
  for (const auto& [key, value] : fields) {
    if (key != "style") merged[key] = value;
  }
  return merged;
}

const Type& SceneDataMapper::TakeType(JsonObject& fields) {
  // Needs a string of its own, because `fields` is replaced before the name is looked up.
  const std::string name(AsText(Require(fields, "type", "key")));
  // Erasing would move the last key into the gap, and fields are assigned in their order.
  JsonObject rest;
  for (const auto& [key, value] : fields) {
    if (key != "type") rest[key] = value;
  }
  fields = std::move(rest);
  if (const Type* type = FindType(name)) return *type;
  throw KeyNotFoundError(Format("Unknown type '{0}'", name));
}

void SceneDataMapper::Fill(SceneMember& target, const JsonObject& fields) {
  // Set before reading, so that "." in a reference means the object being filled, also inside
  // assets created on the way.
  self_ = target.GetSceneObject().Get();
  Read(fields, Instance::Of(target));
}

const DataMember* SceneDataMapper::MemberFor(const Type& type, std::string_view key) {
  const DataMember* member = JsonMapper::MemberFor(type, key);
  // A field has to be a saved one, while a property also passes if it is public.
  if (member && (member->IsSaved() || (!member->IsField() && member->IsPublic()))) return member;
  throw MemberNotFoundError(Format("{0} has no field '{1}'", type.Name(), key));
}

bool SceneDataMapper::ReadSpecial(const Json& json, Instance target) {
  const Type& type = target.GetType();
  // A null is not resolved but left to the base, since Resolve needs a text or an object.
  if (type.Kind() == TypeKind::Reference && !json.is_null()) {
    const Ref<EngineObject> object = Resolve(json, type.ContentType());
    target.Bind(Instance::Of(*object));
  } else if (auto* call = target.TryAs<BoundCall>()) {
    ReadCall(AsObject(json), *call);
  } else if (auto* event = target.TryAs<BoundCalls>()) {
    // The list stands directly in the event's place, without a "calls" key around it.
    ReadValue(json, Instance::Of(event->calls));
  } else {
    return ReadShortForm(json, target);
  }
  return true;
}

bool SceneDataMapper::ReadShortForm(const Json& json, Instance target) {
  // An object in place of a text names a file, as in {"file": "intro.txt"}, and the file's content
  // becomes the text.
  if (auto* text = target.TryAs<std::string>(); text && json.is_object()) {
    *text = ReadFile(Application::Settings().assetFolder /
                     AsText(Require(json.get_object(), "file", "key")));
  } else if (auto* color = target.TryAs<Color>(); color && json.is_string()) {
    const auto parsed = Color::TryParse(AsText(json));
    // A literal colour is tried before the table. An entry of the table must be a literal too,
    // since names are not followed further.
    const auto named =
        parsed ? parsed : Color::TryParse(AsText(Require(colors_, AsText(json), "colour")));
    if (!named) throw FormatError(Format("The colour '{0}' is not #RRGGBB", AsText(json)));
    *color = *named;
  } else if (!json.is_array() || target.GetType().Kind() != TypeKind::Record) {
    return false;
  } else if (auto* rotation = target.TryAs<Quaternion>(); rotation && AsArray(json).size() == 3) {
    // Three values are Euler angles; an array of another length sets the quaternion's members one
    // by one below.
    Vector3 angles;
    ReadValue(json, Instance::Of(angles));
    *rotation = Quaternion::FromEuler(angles);
  } else {
    // Values go to the members in the order of this list: [1, 2] sets the first two and leaves the
    // others as they were. Too long an array is refused before anything is assigned.
    const auto members = target.GetType().DataMembers();
    const JsonArray& values = json.get_array();
    if (values.size() > members.size()) {
      throw JsonError(Format("A {0} has {1} values", target.GetType().Name(), members.size()));
    }
    for (std::size_t at = 0; at < values.size(); ++at) ReadMember(values[at], target, members[at]);
  }
  return true;
}

void SceneDataMapper::ReadCall(const JsonObject& json, BoundCall& call) {
  // Called for its error alone: the look-ups below would pass over a misspelt key in silence.
  for (const auto& entry : json) MemberFor(TypeOf<BoundCall>(), entry.key());
  // Every engine object will do here, so "#door" is the scene object itself and "#door:Light" its
  // component of that type.
  call.target = Resolve(Require(json, "target", "key"), TypeOf<EngineObject>());
  call.method = AsText(Require(json, "method", "key"));

  const Type& type = call.target->GetType();
  const Type* parameter = ArgumentType(type, call.method);
  const Json* argument = json.if_contains("argument");
  // With an argument there must be a one-parameter method or a writable member to take it. Without
  // one, a method with any number of parameters passes, because the event may supply the values.
  if (!parameter && (argument || type.FindMethods(call.method).empty())) {
    throw MemberNotFoundError(
        Format("{0} has no method '{1}' to call so", type.Name(), call.method));
  }
  if (!argument) return;
  // The value is created in the parameter's type first, since reading fills an existing instance.
  call.argument = Value(*parameter);
  ReadValue(*argument, call.argument.Get());
}

Ref<EngineObject> SceneDataMapper::Resolve(const Json& json, const Type& wanted) {
  // An inline object makes a new asset at each use; only assets referred to by "@" and a name are
  // shared.
  if (json.is_object()) return CreateAsset(json.get_object());
  const std::string_view reference = AsText(json);
  if (reference.starts_with('@')) return FindAsset(std::string(reference.substr(1)), wanted);
  return FindInScene(reference, wanted);
}

Ref<EngineObject> SceneDataMapper::FindInScene(std::string_view reference,
                                               const Type& wanted) const {
  // In "#door:Light" the colon is at 5, so the id is "#door", looked up as "door", and the type is
  // "Light". Without a colon the whole text is the id and `wanted` is the type.
  const std::size_t colon = reference.find(':');
  const std::string_view id = reference.substr(0, colon);
  const auto named = id.starts_with('#') ? objects_.find(id.substr(1)) : objects_.end();
  SceneObject* object = id == "." ? self_ : named == objects_.end() ? nullptr : named->second;
  if (!object) throw KeyNotFoundError(Format("There is no object '{0}'", id));

  const Type* type = colon == reference.npos ? &wanted : FindType(reference.substr(colon + 1));
  if (!type) throw KeyNotFoundError(Format("Unknown type in '{0}'", reference));
  // The object itself is tried before its components, of which the first that fits is taken.
  if (object->GetType().IsA(*type)) return object;
  for (Component* component : object->Components()) {
    if (component->GetType().IsA(*type)) return component;
  }
  throw KeyNotFoundError(Format("The object '{0}' has no {1}", id, type->Name()));
}

Ref<Asset> SceneDataMapper::FindAsset(const std::string& name, const Type& wanted) {
  const Json* definition = assetDefinitions_.if_contains(name);
  // A defined asset has one entry whatever type is wanted; a file has one for each wanted type,
  // which also selects the loader. The entry goes in empty, to mark the asset as being made.
  const auto [entry, isNew] = assets_.try_emplace({name, definition ? nullptr : &wanted});
  // Stays valid while nested assets are added, because a std::map does not move its elements.
  Ref<Asset>& asset = entry->second;
  // An entry that is still empty means that making the asset has led back to it, as when a field
  // of "stone" holds "@stone".
  if (!isNew && !asset) throw ArgumentError(Format("The asset '{0}' refers to itself", name));
  if (!isNew) return asset;

  const AssetLoader* loader = LoaderOf(&wanted);
  if (!definition && !loader) throw KeyNotFoundError(Format("There is no asset '{0}'", name));
  asset = definition ? CreateAsset(AsObject(*definition))
                     : loader->load(Application::Settings().assetFolder / name);
  if (asset->Name().empty()) asset->SetName(name);
  return asset;
}

Ref<Asset> SceneDataMapper::CreateAsset(JsonObject fields) {
  // The type comes out first, or "type" would be read as a field of the asset.
  Ref<Asset> asset = Asset::Adopt(Value(TakeType(fields)).ReleaseAs<Asset>());
  ReadValue(fields, Instance::Of(*asset));
  return asset;
}

}  // namespace platform
