/*
 * Adds special rules to the base JSON mapper. The base asks ReadSpecial and WriteSpecial about a
 * value, and either one handles it or leaves it to the ordinary rules. Registered importers and
 * exporters come first, then the engine object hooks. The date format is itself such a registered
 * pair, so registering another for DateTime replaces it.
 */
#include "framework/runtime/json_mapper_instance.h"

#include "platform/base/format.h"
#include "platform/base/parse.h"
#include "platform/base/scope_exit.h"

namespace ZAvedureve {

using platform::AsArray;
using platform::AsText;
using platform::Culture;
using platform::DateTime;
using platform::EngineObject;
using platform::Format;
using platform::Instance;
using platform::Json;
using platform::JsonError;
using platform::OutOfRangeError;
using platform::ParseJson;
using platform::Ref;
using platform::ScopeExit;
using platform::TimeSpan;
using platform::TryParse;
using platform::Type;
using platform::TypeKind;
using platform::Value;
using platform::WriteJson;

namespace {

/// Or none for a text that is no count, or a count that leads beyond the years 1 to 9999.
std::optional<DateTime> MillisecondsAfterStart(std::string_view count) {
  using std::chrono::milliseconds;
  const auto number = TryParse<std::int64_t>(count, Culture::Invariant());
  // Beyond this the count would not even fit in ticks.
  constexpr auto kLongest = std::chrono::duration_cast<milliseconds>(TimeSpan::max()).count();
  // Both limits are tested before the addition, as the conversion to ticks could overflow
  // unnoticed. A count that passes may still lead outside the calendar, which the catch below
  // handles.
  if (!number || *number > kLongest || *number < -kLongest) return std::nullopt;
  try {
    return JsonMapperInstance::JS_START_TIME + milliseconds(*number);
  } catch (const OutOfRangeError&) {
    return std::nullopt;
  }
}

// "/Date(0)/" gives 1970-01-01 09:00, an empty text the default date, and a text without the
// opening goes to the ordinary date parser.
std::optional<DateTime> ReadDate(std::string_view text) {
  constexpr std::string_view kOpening = "/Date(", kClosing = ")/";
  if (text.empty()) return DateTime();
  if (!text.starts_with(kOpening)) return DateTime::TryParse(text);
  text.remove_prefix(kOpening.size());
  // The text may end right after the opening, and removing more characters than a view has is
  // undefined.
  text.remove_suffix(std::min(kClosing.size(), text.size()));
  return MillisecondsAfterStart(text);
}

DateTime ImportDate(const Json& json) {
  const std::optional<DateTime> date = ReadDate(AsText(json));
  if (!date) throw JsonError(Format("{0} is no date", WriteJson(json)));
  return *date;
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
  // A hook or importer may call this mapper again while Read runs. The outer root is put back on
  // return and also when Read throws, so the outer call still recognises its own root.
  const ScopeExit restore([this, outer = std::exchange(root_, &root)] { root_ = outer; });
  Read(root, object);
  return object;
}

// True means that the target is done; false lets the base mapper fill it.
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
  // Nested records are reset first, so members that the text leaves out don't keep old values.
  // With a = 1 and b = {c = 2, d = 3}, the text {"b":{"c":5}} leaves a at 1, sets c to 5 and
  // returns d to its default. The root is told apart by its address, not its content, and is never
  // reset.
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
