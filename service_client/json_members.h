#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/json.h"
#include "platform/base/text.h"

// Reads the service's JSON into records. A record joins in with a `Read` in its own namespace.

namespace CVA::Utils {

/// Null gives the empty value; a kind that does not fit raises JsonError. A text may be given as a
/// number or a bool, and a whole number as its text.
void Read(const platform::Json& json, std::string& text);
void Read(const platform::Json& json, bool& flag);
void Read(const platform::Json& json, std::int32_t& number);
void Read(const platform::Json& json, std::int64_t& number);
void Read(const platform::Json& json, std::optional<std::int64_t>& number);
void Read(const platform::Json& json, platform::DateTime& time);

template <class Element>
void Read(const platform::Json& json, std::vector<Element>& list) {
  list.clear();
  if (json.is_null()) return;
  list.reserve(platform::AsArray(json).size());
  for (const platform::Json& element : json.get_array()) Read(element, list.emplace_back());
}

template <class T>
struct Member {
  std::string_view key;
  T& target;
};

template <class T>
Member(std::string_view, T&) -> Member<T>;

/// Reads each value of an object into the member that has its key, in any letter case. Other keys
/// are ignored, and other members stay as they are.
template <class... T>
void Populate(const platform::Json& object, Member<T>... members) {
  for (const auto& entry : platform::AsObject(object)) {
    const auto readIfNamed = [&entry](const auto& member) {
      const bool isNamed = platform::EqualsIgnoringCase(entry.key(), member.key);
      if (isNamed) Read(entry.value(), member.target);
      return isNamed;
    };
    (readIfNamed(members) || ...);
  }
}

}  // namespace CVA::Utils
