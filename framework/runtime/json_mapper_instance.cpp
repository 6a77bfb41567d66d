#include "framework/runtime/json_mapper_instance.h"

#include "platform/base/format.h"
#include "platform/base/parse.h"
#include "platform/base/scope_exit.h"

namespace ZAvedureve {
namespace {

DateTime ImportDate(const Json& json) {
  constexpr std::string_view kOpening = "/Date(", kClosing = ")/";
  std::string_view text = AsText(json);
  if (text.empty()) return {};
  if (!text.starts_with(kOpening)) return DateTime::Parse(text);

  text.remove_prefix(kOpening.size());
  text.remove_suffix(std::min(kClosing.size(), text.size()));
  using std::chrono::milliseconds;
  const milliseconds count(Parse<std::int64_t>(text, Culture::Invariant()));
  constexpr auto kLongest = std::chrono::duration_cast<milliseconds>(TimeSpan::max());
  if (count > kLongest || count < -kLongest) {
    throw OutOfRangeError(Format("No date lies {0} ms from 1970", text));
  }
  return JsonMapperInstance::JS_START_TIME + count;
}

}  // namespace

JsonMapperInstance::JsonMapperInstance() {
  RegisterImporter<DateTime>(ImportDate);
  RegisterExporter<DateTime>(
      [](const DateTime& date) { return Json(date.ToString({}, Culture::Invariant())); });
}

Instance JsonMapperInstance::ToObjectOverride(std::string_view json, Instance object) {
  const Json root = ParseJson(json);
  if (object.GetType().Kind() == TypeKind::Record && root.is_null()) return {};
  const ScopeExit restore([this, outer = std::exchange(root_, &root)] { root_ = outer; });
  Read(root, object);
  return object;
}

bool JsonMapperInstance::ReadSpecial(const Json& json, Instance target) {
  const Type& type = target.GetType();
  if (const auto importer = importers_.find(&type); importer != importers_.end()) {
    importer->second(json, target);
    return true;
  }
  if (type.Kind() == TypeKind::Reference && ENGINE_OBJECT_IMPORT_FUNC) {
    const Ref<EngineObject> object = ENGINE_OBJECT_IMPORT_FUNC(json);
    target.Bind(object ? Instance::Of(*object) : Instance());
    return true;
  }
  if (type.Kind() == TypeKind::List && ENGINE_OBJECT_IMPORT_FUNC && json.is_array()) {
    // Read aside: the hook may add to this very list, which would move the element being filled.
    const Value list(type);
    ReadList(AsArray(json), list.Get());
    target.Assign(list.Get());
    return true;
  }
  if (type.Kind() == TypeKind::Record && type.CanCopy() && json.is_object() && &json != root_) {
    target.Assign(Value(type).Get());
  }
  return false;
}

std::optional<Json> JsonMapperInstance::WriteSpecial(Instance value) {
  if (const auto exporter = exporters_.find(&value.GetType()); exporter != exporters_.end()) {
    return exporter->second(value);
  }
  auto* object = value.TryAs<EngineObject>();
  if (object && ENGINE_OBJECT_EXPORT_FUNC) return ENGINE_OBJECT_EXPORT_FUNC(object);
  return std::nullopt;
}

}  // namespace ZAvedureve
