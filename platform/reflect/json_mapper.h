#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/reflect/type.h"

namespace platform {

/// Marks a member that is left out when its object is written.
struct JsonIgnore {};

/// Fills described objects from JSON, and writes them.
///
/// An object's keys name instance fields or properties exactly; other keys are skipped, and members
/// that no key names keep their values. Lists are replaced. A number fits any number type that can
/// hold it, but a fraction no integer. Enumerations are numbers or names, date-times texts. Null
/// fits nullables, references, lists and strings, and empties them. Anything else raises JsonError,
/// and what was read until then stays.
class JsonMapper {
 public:
  virtual ~JsonMapper() = default;

  void Read(const Json& json, Instance target);

  /// The way from the root to the value at which the last Read failed, as "rows[2].name".
  const std::string& FailedPath() const { return path_; }

  /// A record as an object of its public and its saved members, a base's first; an enumeration as
  /// its number, a reference as what it refers to. Raises JsonError for more than 100 levels and
  /// for a number that is not finite.
  Json Write(Instance value) { return WriteValue(value, 0); }

 protected:
  /// Sees every value first, and gives what is written in its place, if anything.
  virtual std::optional<Json> WriteSpecial(Instance value);

  /// Sees every value first; true when it has read it.
  virtual bool ReadSpecial(const Json& json, Instance target);

  /// The member that a key fills, or null to skip the key.
  virtual const DataMember* MemberFor(const Type& type, std::string_view key);

  void ReadValue(const Json& json, Instance target);
  void ReadMember(const Json& json, Instance owner, const DataMember& member);
  void ReadList(const JsonArray& json, Instance list);

 private:
  void ReadRecord(const Json& json, Instance record);

  Json WriteValue(Instance value, int depth);
  void WriteMembers(Instance record, const Type& type, int depth, JsonObject& json);

  std::string path_;
};

}  // namespace platform
