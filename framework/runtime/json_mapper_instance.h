#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/date_time.h"
#include "platform/reflect/json_mapper.h"
#include "platform/scene/engine_object.h"

namespace ZAvedureve {

/// A JSON mapper that fills existing objects, hands engine objects to hooks, and reads dates
/// written as "/Date(milliseconds)/". Raises JsonError for a text or value that does not fit.
class JsonMapperInstance : private platform::JsonMapper {
 public:
  /// Where the milliseconds count from: the Unix epoch, seen from UTC+9.
  static inline const platform::DateTime JS_START_TIME{1970, 1, 1, 9};

  JsonMapperInstance();

  /// Fills the members that the text names; records below it are made anew. Returns the object, or
  /// none for the text "null".
  platform::Instance ToObjectOverride(std::string_view json, platform::Instance object);

  template <class T>
  T ToObject(std::string_view json) {
    T object{};
    ToObjectOverride(json, platform::Instance::Of(object));
    return object;
  }

  std::string ToJson(const auto& value) {
    return platform::WriteJson(Write(platform::Instance::Of(value)));
  }

  /// Each takes the place of the ordinary rule for its type.
  template <class T>
  void RegisterImporter(std::function<T(const platform::Json&)> importer) {
    importers_[&platform::TypeOf<T>()] =
        [importer = std::move(importer)](const platform::Json& json, platform::Instance target) {
          target.As<T>() = importer(json);
        };
  }
  template <class T>
  void RegisterExporter(std::function<platform::Json(const T&)> exporter) {
    exporters_[&platform::TypeOf<T>()] = [exporter =
                                              std::move(exporter)](platform::Instance value) {
      return exporter(value.As<T>());
    };
  }

  /// When set, gives what is written in place of an engine object.
  std::function<platform::Json(const platform::Ref<platform::EngineObject>&)>
      ENGINE_OBJECT_EXPORT_FUNC;
  /// When set, gives the object for the value of each member that is a Ref.
  std::function<platform::Ref<platform::EngineObject>(const platform::Json&)>
      ENGINE_OBJECT_IMPORT_FUNC;

 private:
  bool ReadSpecial(const platform::Json& json, platform::Instance target) override;
  std::optional<platform::Json> WriteSpecial(platform::Instance value) override;

  std::map<const platform::Type*, std::function<void(const platform::Json&, platform::Instance)>>
      importers_;
  std::map<const platform::Type*, std::function<platform::Json(platform::Instance)>> exporters_;
  /// The value that fills the caller's object.
  const platform::Json* root_ = nullptr;
};

}  // namespace ZAvedureve
