#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/date_time.h"
#include "platform/reflect/json_mapper.h"
#include "platform/scene/engine_object.h"

namespace ZAvedureve {

using platform::DateTime;
using platform::EngineObject;
using platform::Instance;
using platform::Json;
using platform::JsonMapper;
using platform::Ref;
using platform::Type;
using platform::TypeOf;
using platform::WriteJson;

/// A JSON mapper that fills existing objects, hands engine objects to hooks, and reads dates
/// written as "/Date(milliseconds)/". Raises JsonError for a text or value that does not fit.
class JsonMapperInstance : private JsonMapper {
 public:
  /// Where the milliseconds count from: the Unix epoch, seen from UTC+9.
  static inline const DateTime JS_START_TIME{1970, 1, 1, 9};

  JsonMapperInstance();

  /// Fills the members that the text names; records below it are made anew. Returns the object, or
  /// none for the text "null".
  Instance ToObjectOverride(std::string_view json, Instance object);

  template <class T>
  T ToObject(std::string_view json) {
    T object{};
    ToObjectOverride(json, Instance::Of(object));
    return object;
  }

  std::string ToJson(const auto& value) { return WriteJson(Write(Instance::Of(value))); }

  /// Each takes the place of the ordinary rule for its type.
  template <class T>
  void RegisterImporter(std::function<T(const Json&)> importer) {
    importers_[&TypeOf<T>()] = [importer = std::move(importer)](const Json& json, Instance target) {
      target.As<T>() = importer(json);
    };
  }
  template <class T>
  void RegisterExporter(std::function<Json(const T&)> exporter) {
    exporters_[&TypeOf<T>()] = [exporter = std::move(exporter)](Instance value) {
      return exporter(value.As<T>());
    };
  }

  /// When set, gives what is written in place of an engine object.
  std::function<Json(const Ref<EngineObject>&)> ENGINE_OBJECT_EXPORT_FUNC;
  /// When set, gives the object for the value of each member that is a Ref.
  std::function<Ref<EngineObject>(const Json&)> ENGINE_OBJECT_IMPORT_FUNC;

 private:
  bool ReadSpecial(const Json& json, Instance target) override;
  std::optional<Json> WriteSpecial(Instance value) override;

  std::map<const Type*, std::function<void(const Json&, Instance)>> importers_;
  std::map<const Type*, std::function<Json(Instance)>> exporters_;
  /// The value that fills the caller's object.
  const Json* root_ = nullptr;
};

}  // namespace ZAvedureve
