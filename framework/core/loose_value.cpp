/*
 * Turns a std::any into a number, a text, a vector or a rotation by trying fixed lists of stored
 * types. ConvertOneOf finds the type and hands the typed value to a converter, mostly the
 * templates of the header. Those come back to FromAny for a std::any inside a list or map.
 */
#include "framework/core/loose_value.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace ZAvedureve::LooseValue {

using platform::Parsable;
using platform::Quaternion;
using platform::ShortTypeName;
using platform::Vector2;
using platform::Vector3;
using platform::Vector4;

namespace {

/// What `convert` makes of the value when it is of one of these types, else nothing.
template <class... Types>
auto ConvertOneOf(const std::any& value, auto convert) {
  // The converters here return optionals, so this starts as nothing and stays so when no type
  // matches.
  std::common_type_t<std::invoke_result_t<decltype(convert), const Types&>...> result;
  // The pointer form of any_cast gives null for another type instead of throwing. The first type
  // that matches ends the search, even if its conversion gives nothing.
  const auto attempt = [&](const auto* stored) {
    if (stored) result = convert(*stored);
    return stored != nullptr;
  };
  (void)(attempt(std::any_cast<Types>(&value)) || ...);
  return result;
}

// any_cast matches exact types only, so each width and signedness needs its own entry; a type left
// out converts to nothing.
auto ConvertScalar(const std::any& value, auto convert) {
  return ConvertOneOf<int, float, std::string, bool, double, const char*, std::string_view, long,
                      long long, short, signed char, unsigned, unsigned long, unsigned long long,
                      unsigned short, unsigned char, long double, char, char16_t, char32_t>(
      value, convert);
}

template <class Item>
std::optional<float> Component(const std::vector<Item>& list, int axis) {
  return To<float>(list[axis]);
}

/// The first item decides whether all are floats or all are read from their text.
std::optional<float> Component(const std::vector<std::any>& list, int axis) {
  // A list that starts with an int may mix types, as {1, 2.5f, "3"} goes through text; one that
  // starts with a float, as {1.0f, 2, 3}, fails at the int.
  if (list.front().type() != typeid(float)) return To<float>(ToString(list[axis]));
  const auto* number = std::any_cast<float>(&list[axis]);
  return number ? std::optional(*number) : std::nullopt;
}

std::optional<Vector4> ListComponents(const std::any& value, int count) {
  return ConvertOneOf<std::vector<int>, std::vector<float>, std::vector<std::string>,
                      std::vector<std::any>>(
      value, [count](const auto& list) -> std::optional<Vector4> {
        // Items beyond `count` are ignored. The check also keeps front() and the indexing in
        // Component within the list.
        if (std::ssize(list) < count) return std::nullopt;
        Vector4 result;
        for (int axis = 0; axis < count; ++axis) {
          const std::optional<float> component = Component(list, axis);
          if (!component) return std::nullopt;
          result[axis] = *component;
        }
        return result;
      });
}

// Unlike a list, a map does not fail over a component: a key that is absent or does not convert
// counts as 0, so {"x": 1} gives (1, 0, 0, 0).
std::optional<Vector4> MapComponents(const std::any& value) {
  return ConvertOneOf<std::map<std::string, std::any>, std::unordered_map<std::string, std::any>>(
      value, [](const auto& map) {
        const auto read = [&map](const std::string& key) {
          return map.contains(key) ? To<float>(map.at(key)).value_or(0) : 0;
        };
        return std::optional(Vector4{read("x"), read("y"), read("z"), read("w")});
      });
}

std::optional<Vector4> Components(const std::any& value, int count) {
  const std::optional<Vector4> listed = ListComponents(value, count);
  return listed ? listed : MapComponents(value);
}

}  // namespace

template <Parsable Result>
std::optional<Result> FromAny(const std::any& value) {
  return ConvertScalar(value, [](const auto& stored) { return To<Result>(stored); });
}

// The template is defined only in this file, so a result type without a line here does not link.
template std::optional<bool> FromAny(const std::any&);
template std::optional<int> FromAny(const std::any&);
template std::optional<std::int64_t> FromAny(const std::any&);
template std::optional<std::uint64_t> FromAny(const std::any&);
template std::optional<float> FromAny(const std::any&);
template std::optional<double> FromAny(const std::any&);

std::optional<std::string> ToString(const std::any& value) {
  if (!value.has_value() || value.type() == typeid(nullptr)) return std::nullopt;
  // For a concrete type the header's template is the better match, so this does not call itself.
  const auto text = [](const auto& stored) { return ToString(stored); };
  // Apart from the other scalars, so that a null pointer gives nothing rather than the type name
  // below.
  if (value.type() == typeid(const char*)) return ConvertOneOf<const char*>(value, text);
  if (auto scalar = ConvertScalar(value, text)) return scalar;
  return ConvertOneOf<Vector2, Vector3, Vector4, Quaternion>(value, text)
      .value_or(ShortTypeName(value.type()));
}

std::optional<Vector3> ToVector3(const std::any& value) {
  if (const auto* vector = std::any_cast<Vector3>(&value)) return *vector;
  const std::optional<Vector4> parts = Components(value, 3);
  return parts ? std::optional(Vector3{parts->x, parts->y, parts->z}) : std::nullopt;
}

std::optional<Quaternion> ToQuaternion(const std::any& value) {
  if (const auto* rotation = std::any_cast<Quaternion>(&value)) return *rotation;
  // Components would accept this list. Ints held in a vector of anys still pass.
  if (value.type() == typeid(std::vector<int>)) return std::nullopt;
  const std::optional<Vector4> parts = Components(value, 4);
  return parts ? std::optional(Quaternion{parts->x, parts->y, parts->z, parts->w}) : std::nullopt;
}

}  // namespace ZAvedureve::LooseValue
