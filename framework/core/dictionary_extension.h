#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <string>

#include "framework/core/loose_value.h"

namespace ZAvedureve::DictionaryExtension {

/// An ordered or unordered map.
template <class T>
concept Dictionary = requires {
  typename T::mapped_type;
};

template <Dictionary D>
using Key = typename D::key_type;
template <Dictionary D>
using Item = typename D::mapped_type;

/// False when the key is there already; its value stays.
template <Dictionary D>
bool AddIfNot(D& dictionary, const Key<D>& key, Item<D> value) {
  return dictionary.try_emplace(key, std::move(value)).second;
}

/// False when the key is not there; nothing is added.
template <Dictionary D>
bool SetOnlyExists(D& dictionary, const Key<D>& key, Item<D> value) {
  const auto entry = dictionary.find(key);
  if (entry != dictionary.end()) entry->second = std::move(value);
  return entry != dictionary.end();
}

/// Raises ArgumentError at the first key that is there already.
void AddRange(Dictionary auto& destination, const Dictionary auto& source) {
  for (const auto& [key, value] : source) {
    if (!AddIfNot(destination, key, value)) {
      throw platform::ArgumentError(platform::Format("The key '{0}' is there already", key));
    }
  }
}

void AddRangeIfNot(Dictionary auto& destination, const Dictionary auto& source) {
  for (const auto& [key, value] : source) AddIfNot(destination, key, value);
}

void SetRangeIfExists(Dictionary auto& destination, const Dictionary auto& source) {
  for (const auto& [key, value] : source) SetOnlyExists(destination, key, value);
}

void PutRange(Dictionary auto& destination, const Dictionary auto& source) {
  for (const auto& [key, value] : source) destination.insert_or_assign(key, value);
}

/// The value, or what `make` returns when there is none; that is not stored. `make` may take the
/// dictionary.
template <Dictionary D, class Factory>
requires std::invocable<Factory> || std::invocable<Factory, const D&> Item<D> Get(
    const D& dictionary, const Key<D>& key, Factory make) {
  if (const auto entry = dictionary.find(key); entry != dictionary.end()) return entry->second;
  if constexpr (std::invocable<Factory>) {
    return make();
  } else {
    return make(dictionary);
  }
}

template <Dictionary D>
Item<D> Get(const D& dictionary, const Key<D>& key, Item<D> fallback = {}) {
  if (const auto entry = dictionary.find(key); entry != dictionary.end()) return entry->second;
  return fallback;
}

/// The value; when there is none, a new one is stored first, for a smart pointer with its object.
template <Dictionary D>
Item<D>& GetOrNew(D& dictionary, const Key<D>& key) {
  if constexpr (requires { typename Item<D>::element_type; }) {
    using Object = typename Item<D>::element_type;
    if (!dictionary.contains(key)) dictionary.emplace(key, std::make_unique<Object>());
  }
  return dictionary[key];
}

/// The value as LooseValue converts it; `fallback` for a missing key or a value that does not fit.
template <class Result>
struct TypedGetter {
  template <Dictionary D>
  Result operator()(const D& dictionary, const Key<D>& key, Result fallback = {}) const {
    const auto entry = dictionary.find(key);
    if (entry == dictionary.end()) return fallback;
    return Convert(entry->second).value_or(std::move(fallback));
  }

 private:
  static std::optional<Result> Convert(const auto& stored) {
    if constexpr (platform::Parsable<Result>) {
      return LooseValue::To<Result>(stored);
    } else if constexpr (std::same_as<Result, platform::Vector3>) {
      return LooseValue::ToVector3(stored);
    } else if constexpr (std::same_as<Result, platform::Quaternion>) {
      return LooseValue::ToQuaternion(stored);
    } else {
      Result text = LooseValue::ToString(stored);
      if (!text) return std::nullopt;
      return std::make_optional(std::move(text));
    }
  }
};

inline constexpr TypedGetter<bool> GetBool;
inline constexpr TypedGetter<int> GetInt;
inline constexpr TypedGetter<std::int64_t> GetLong;
inline constexpr TypedGetter<std::uint64_t> GetULong;
inline constexpr TypedGetter<float> GetFloat;
inline constexpr TypedGetter<double> GetDouble;
inline constexpr TypedGetter<std::optional<std::string>> GetString;
inline constexpr TypedGetter<platform::Vector3> GetVector3;
inline constexpr TypedGetter<platform::Quaternion> GetQuaternion;

/// How many values pass; all of them for a null filter.
template <Dictionary D>
int Count(const D& dictionary, const std::function<bool(const Item<D>&)>& filter = nullptr) {
  return filter ? std::ranges::count_if(dictionary | std::views::values, std::cref(filter))
                : std::ssize(dictionary);
}

/// A lazy view of the values that pass, for as long as the dictionary lasts.
auto GetEnumerator(Dictionary auto& dictionary, auto filter) {
  return dictionary | std::views::values | std::views::filter(std::move(filter));
}

// Retired.
[[gnu::unavailable("Not suppoort. use AddIfNot")]] void TryAdd(auto&&...);
[[gnu::unavailable("Not suppoort. use SetOnlyExists")]] void ChangeValue(auto&&...);
[[gnu::unavailable("Not suppoort. use dict[key] = value")]] void Put(auto&&...);
[[gnu::unavailable("Not support. use AddRangeIfNot")]] void TryAddRange(auto&&...);

}  // namespace ZAvedureve::DictionaryExtension
