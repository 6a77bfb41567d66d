/*
 * Turns a described object into Json by walking it recursively. WriteValue tries null,
 * WriteSpecial, the plain types and then the kind of the type; lists and records call back into it
 * for their contents, one level deeper. Nothing is kept between calls, since the depth travels as
 * an argument.
 */
#include <cmath>

#include "platform/base/date_time.h"
#include "platform/base/format.h"
#include "platform/base/parse.h"
#include "platform/reflect/json_mapper.h"

namespace platform {
namespace {

constexpr int kMostLevels = 100;

template <class T>
Json ToJson(const T& value) {
  // A direct cast of 0.1f to double would give 0.10000000149011612.
  if constexpr (std::floating_point<T>) {
    if (!std::isfinite(value)) throw JsonError(Format("{0} is no JSON number", value));
    // By way of its text, so that 0.1f stays 0.1.
    return Parse<double>(ToText(value, {}, Culture::Invariant()), Culture::Invariant());
  } else if constexpr (std::is_arithmetic_v<T> && !Character<T>) {
    return value;
  } else if constexpr (std::same_as<T, DateTime>) {
    return Json(value.ToIso8601());
  } else {
    return Json(ToText(value));
  }
}

template <class... Types>
std::optional<Json> WriteAsOneOf(Instance value) {
  // Stays empty when no type fits, which sends WriteValue on to the kinds; the fold ends at the
  // first that does.
  std::optional<Json> json;
  const auto write = [&json](const auto* slot) {
    if (slot) json = ToJson(*slot);
    return slot != nullptr;
  };
  (void)(write(value.TryAs<Types>()) || ...);
  return json;
}

std::optional<Json> WritePlain(Instance value) {
  return WriteAsOneOf<float, int, std::string, bool, double, long double, long, long long, short,
                      signed char, unsigned, unsigned long, unsigned long long, unsigned short,
                      unsigned char, char, char16_t, char32_t, DateTime, OffsetDateTime>(value);
}

// A public Transient field is written, because being public is enough; a non-public member needs
// Saved.
bool IsWritten(const DataMember& member) {
  return !member.IsStatic() && member.CanRead() && (member.IsPublic() || member.IsSaved()) &&
         !member.FindMark<JsonIgnore>();
}

}  // namespace

std::optional<Json> JsonMapper::WriteSpecial(Instance) { return std::nullopt; }

Json JsonMapper::WriteValue(Instance value, int depth) {
  // The root is level 0, so a value at level 100 is written and one at 101 raises. This also ends
  // a cycle of records that refer to each other.
  if (depth > kMostLevels) throw JsonError(Format("There are more than {0} levels", kMostLevels));
  if (!value) return nullptr;
  if (std::optional<Json> special = WriteSpecial(value)) return std::move(*special);
  if (std::optional<Json> plain = WritePlain(value)) return std::move(*plain);

  switch (value.GetType().Kind()) {
    case TypeKind::Enum: return value.EnumNumber();
    case TypeKind::Nullable:
    // The content stays on the same level, and an empty one comes back as null.
    case TypeKind::Reference: return WriteValue(value.Content(), depth);
    case TypeKind::List: {
      JsonArray elements;
      for (std::size_t at = 0; at < value.Count(); ++at) {
        elements.push_back(WriteValue(value.Element(at), depth + 1));
      }
      return elements;
    }
    default: {
      JsonObject members;
      WriteMembers(value, value.GetType(), depth + 1, members);
      return members;
    }
  }
}

void JsonMapper::WriteMembers(Instance record, const Type& type, int depth, JsonObject& json) {
  if (type.Base()) WriteMembers(record, *type.Base(), depth, json);
  for (const DataMember& member : type.DataMembers()) {
    if (!IsWritten(member)) continue;
    // A field is read where it lies; a property's value needs `copy` to hold it until WriteValue
    // has returned.
    const Value copy = member.IsField() ? Value() : member.Get(record);
    json[member.Name()] = WriteValue(copy ? copy.Get() : member.Locate(record), depth);
  }
}

}  // namespace platform
