#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <ranges>
#include <string>
#include <vector>

#include "framework/core/loose_value.h"
#include "platform/math/random.h"

namespace ZAvedureve {

namespace Random = platform::Random;

/// An item that ContainsEx, TryGetEx and RemoveEx can match against a value.
template <class Item, class Condition>
concept IListExCondition = requires(const Item& item, const Condition& value) {
  { item.IsMatch(value) } -> std::same_as<bool>;
};

namespace ListExtension {

/// A vector, an array or a span.
template <class T>
concept List = std::ranges::random_access_range<T> && std::ranges::sized_range<T>;

template <List L>
using Item = std::ranges::range_value_t<L>;

bool ContainsIndex(const List auto& list, std::ptrdiff_t index) {
  return index >= 0 && index < std::ssize(list);
}

template <List L>
Item<L> TryGet(const L& list, std::ptrdiff_t index, Item<L> fallback = {}) {
  return ContainsIndex(list, index) ? list[index] : fallback;
}

bool IsEmpty(const List auto& list) { return std::ranges::empty(list); }
bool IsExists(const List auto& list) { return !IsEmpty(list); }

bool Contains(const List auto& list, auto filter) { return std::ranges::any_of(list, filter); }
int Count(const List auto& list, auto filter) { return std::ranges::count_if(list, filter); }

/// How many items are not missing.
int CountExist(const List auto& list) {
  return Count(list, [](const auto& item) { return !IsMissing(item); });
}

/// A lazy view of the items that pass, for as long as the list lasts.
auto GetEnumerator(List auto& list, auto filter) {
  return std::views::filter(list, std::move(filter));
}

/// The item as LooseValue converts it; `fallback` for a bad index or an item that does not fit.
template <platform::Parsable Result>
struct TypedGetter {
  Result operator()(const List auto& list, std::ptrdiff_t index, Result fallback = {}) const {
    if (!ContainsIndex(list, index)) return fallback;
    return LooseValue::To<Result>(list[index]).value_or(fallback);
  }
};

inline constexpr TypedGetter<bool> GetBool;
inline constexpr TypedGetter<int> GetInt;
inline constexpr TypedGetter<std::int64_t> GetLong;
inline constexpr TypedGetter<float> GetFloat;
inline constexpr TypedGetter<double> GetDouble;

std::string GetString(const List auto& list, std::ptrdiff_t index, std::string fallback = {}) {
  if (!ContainsIndex(list, index)) return fallback;
  return LooseValue::ToString(list[index]).value_or(std::move(fallback));
}

// The edits raise OutOfRangeError for an index outside the list.

template <class T>
T Pop(std::vector<T>& list, std::ptrdiff_t index) {
  T item = std::move(list[platform::CheckedIndex(index, list.size())]);
  list.erase(list.begin() + index);
  return item;
}

template <class T>
T Pop(std::vector<T>& list) {
  return Pop(list, std::ssize(list) - 1);
}

/// First lengthens the list with default items if the index lies beyond its end.
template <class T>
void Put(std::vector<T>& list, int index, std::type_identity_t<T> value) {
  if (index >= std::ssize(list)) list.resize(static_cast<std::size_t>(index) + 1);
  list[platform::CheckedIndex(index, list.size())] = std::move(value);
}

/// In constant time: the last item takes the place.
template <class T>
void RemoveAt_ExchangeLast(std::vector<T>& list, std::ptrdiff_t index) {
  if (platform::CheckedIndex(index, list.size()) + 1 < list.size())
    list[index] = std::move(list.back());
  list.pop_back();
}

template <class T>
void Remove_ExchangeLast(std::vector<T>& list, const std::type_identity_t<T>& item) {
  const auto found = std::ranges::find(list, item);
  if (found != list.end()) RemoveAt_ExchangeLast(list, found - list.begin());
}

/// Where the first item is that matches, itself or through what it points at.
template <class Condition>
auto FindMatch(List auto& list, const Condition& value) {
  return std::ranges::find_if(list, [&value]<class T>(const T& item) {
    if constexpr (IListExCondition<T, Condition>) {
      return item.IsMatch(value);
    } else {
      return item && item->IsMatch(value);
    }
  });
}

bool ContainsEx(const List auto& list, const auto& value) {
  return FindMatch(list, value) != std::ranges::end(list);
}

/// The first match or null: the item itself in a list of pointers, else a pointer into the list.
template <List L>
auto TryGetEx(L& list, const auto& value) {
  const auto match = FindMatch(list, value);
  const bool found = match != std::ranges::end(list);
  if constexpr (Nullable<Item<L>>) {
    return found ? *match : Item<L>();
  } else {
    return found ? &*match : nullptr;
  }
}

template <class T>
bool RemoveEx(std::vector<T>& list, const auto& value) {
  const auto match = FindMatch(list, value);
  if (match == list.end()) return false;
  list.erase(match);
  return true;
}

/// The largest and smallest selected value; for an empty list the opposite end of int's range.
int Max(const List auto& list, auto select) {
  int most = std::numeric_limits<int>::min();
  for (const auto& item : list) most = std::max<int>(most, std::invoke(select, item));
  return most;
}

int Min(const List auto& list, auto select) {
  int least = std::numeric_limits<int>::max();
  for (const auto& item : list) least = std::min<int>(least, std::invoke(select, item));
  return least;
}

/// Any item, or the default of an empty list. It draws a number only when there is a choice.
template <List L>
Item<L> ToRandom(const L& list) {
  const int count = static_cast<int>(std::ssize(list));
  return TryGet(list, count > 1 ? Random::Range(0, count) : 0);
}

/// Swaps `count` pairs of items, chosen at random.
void SortRandom(List auto& list, int count) {
  const int size = static_cast<int>(std::ssize(list));
  for (; count > 0 && size > 0; --count) {
    const auto one = std::ranges::begin(list) + Random::Range(0, size);
    std::iter_swap(one, std::ranges::begin(list) + Random::Range(0, size));
  }
}

/// The items as `Result`; lists of lists are converted level by level.
template <class Result, List L>
auto ToList(const L& list) {
  const auto convert = [](const Item<L>& item) {
    if constexpr (std::convertible_to<const Item<L>&, Result>) {
      return static_cast<Result>(item);
    } else {
      return ToList<Result>(item);
    }
  };
  std::vector<std::invoke_result_t<decltype(convert), const Item<L>&>> result;
  result.reserve(std::ranges::size(list));
  std::ranges::transform(list, std::back_inserter(result), convert);
  return result;
}

template <class Result>
auto ToArray(const List auto& array) {
  return ToList<Result>(array);
}

/// The texts of `length` items, or for -1 of all from `start` on. The delimiter goes before every
/// item but the list's first, so a later start begins with one.
std::string Join(const List auto& list, std::string_view delimiter, int start = 0,
                 int length = -1) {
  const std::ptrdiff_t end = length == -1 ? std::ssize(list) : std::ptrdiff_t{start} + length;
  std::string text;
  for (std::ptrdiff_t index = start; index < end; ++index) {
    if (index != 0) text += delimiter;
    text += LooseValue::ToString(list[platform::CheckedIndex(index, std::size(list))]).value_or("");
  }
  return text;
}

}  // namespace ListExtension
}  // namespace ZAvedureve
