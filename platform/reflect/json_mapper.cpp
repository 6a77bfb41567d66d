#include "platform/reflect/json_mapper.h"

#include <cmath>

#include "platform/base/date_time.h"
#include "platform/base/format.h"

namespace platform {
namespace {

[[noreturn]] void ThrowUnfit(const Json& json, const Type& type) {
  throw JsonError(Format("{0} is no {1}", WriteJson(json), type.Name()));
}

template <class T>
std::optional<T> ToScalar(const Json& json) {
  if constexpr (std::same_as<T, bool>) {
    return AsBool(json);
  } else if constexpr (std::same_as<T, std::string>) {
    return json.is_null() ? std::string() : std::string(AsText(json));
  } else if constexpr (Character<T>) {
    const std::u32string characters = utf8::Decode(AsText(json));
    constexpr char32_t kLast = std::numeric_limits<T>::max();
    if (characters.size() == 1 && characters[0] <= kLast) return static_cast<T>(characters[0]);
  } else if constexpr (Integer<T>) {
    if (const auto* number = json.if_int64(); number && std::in_range<T>(*number)) return *number;
    if (const auto* number = json.if_uint64(); number && std::in_range<T>(*number)) return *number;
  } else if constexpr (std::floating_point<T>) {
    if (!json.is_number()) ThrowJsonKindError(json, "a number");
    const auto number = json.to_number<double>();
    if (std::abs(number) <= std::numeric_limits<T>::max()) return static_cast<T>(number);
  } else {
    return T::TryParse(AsText(json));
  }
  return std::nullopt;
}

/// Reads `target` if it is of one of these types.
template <class... Types>
bool ReadAsOneOf(const Json& json, Instance target) {
  const auto read = [&]<class T>(T* slot) {
    if (!slot) return false;
    auto value = ToScalar<T>(json);
    if (!value) ThrowUnfit(json, target.GetType());
    *slot = std::move(*value);
    return true;
  };
  return (read(target.TryAs<Types>()) || ...);
}

void ReadScalar(const Json& json, Instance target) {
  if (!ReadAsOneOf<float, int, std::string, bool, double, long double, long, long long, short,
                   signed char, unsigned, unsigned long, unsigned long long, unsigned short,
                   unsigned char, char, char16_t, char32_t>(json, target)) {
    ThrowUnfit(json, target.GetType());
  }
}

void ReadEnum(const Json& json, Instance target) {
  const auto number = json.is_string() ? FindEnumValue(target.GetType().Enumerators(), AsText(json))
                                       : ToScalar<std::int64_t>(json);
  if (!number) ThrowUnfit(json, target.GetType());
  target.SetEnumNumber(*number);
}

}  // namespace

void JsonMapper::Read(const Json& json, Instance target) {
  path_.clear();
  ReadValue(json, target);
}

bool JsonMapper::ReadSpecial(const Json&, Instance) { return false; }

const DataMember* JsonMapper::MemberFor(const Type& type, std::string_view key) {
  const DataMember* member = type.FindDataMember(key);
  return member && !member->IsStatic() && member->CanWrite() ? member : nullptr;
}

void JsonMapper::ReadValue(const Json& json, Instance target) {
  if (ReadSpecial(json, target)) return;
  switch (target.GetType().Kind()) {
    case TypeKind::Scalar: return ReadScalar(json, target);
    case TypeKind::Enum: return ReadEnum(json, target);
    case TypeKind::List: return json.is_null() ? target.Resize(0) : ReadList(AsArray(json), target);
    case TypeKind::Nullable:
      if (json.is_null()) return target.Assign(Value(target.GetType()).Get());
      return ReadValue(json, target.Emplace());
    case TypeKind::Reference:
      if (!json.is_null()) ThrowUnfit(json, target.GetType());
      return target.Bind({});
    case TypeKind::Record: return ReadRecord(json, target);
  }
}

void JsonMapper::ReadMember(const Json& json, Instance owner, const DataMember& member) {
  const std::size_t outer = path_.size();
  path_.append(path_.empty() ? "" : ".").append(member.Name());
  member.Edit(owner, [&](Instance value) { ReadValue(json, value); });
  path_.resize(outer);
}

void JsonMapper::ReadList(const JsonArray& json, Instance list) {
  list.Resize(0);
  list.Resize(json.size());
  const std::size_t outer = path_.size();
  for (std::size_t at = 0; at < json.size(); ++at) {
    path_ += Format("[{0}]", at);
    ReadValue(json[at], list.Element(at));
    path_.resize(outer);
  }
}

void JsonMapper::ReadRecord(const Json& json, Instance record) {
  if (ReadAsOneOf<DateTime, OffsetDateTime>(json, record)) return;
  for (const auto& [key, value] : AsObject(json)) {
    if (const DataMember* member = MemberFor(record.GetType(), key)) {
      ReadMember(value, record, *member);
    }
  }
}

}  // namespace platform
