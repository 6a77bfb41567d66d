#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "framework/core/list_extension.h"

/// The edits return a changed copy and leave the caller's array alone, unless it is moved in. An
/// index or count that leads outside the array raises OutOfRangeError.
namespace ZAvedureve::ArrayExtension {

namespace detail {

/// `index`, when the `count` elements from there on lie among `size`.
std::ptrdiff_t CheckedRange(std::ptrdiff_t index, std::ptrdiff_t count, std::size_t size);

/// Whether a row of Crop2D lies in its source; logs the error when it does not.
bool CheckRow(std::ptrdiff_t index, std::ptrdiff_t count, std::size_t size);

}  // namespace detail

template <class T>
using Element = std::type_identity_t<T>;

template <class T>
[[nodiscard]] std::vector<T> InsertRange(std::vector<T> array, std::ptrdiff_t index,
                                         const std::vector<T>& more) {
  const auto at = array.begin() + detail::CheckedRange(index, 0, array.size());
  array.insert(at, more.begin(), more.end());
  return array;
}

template <class T>
[[nodiscard]] std::vector<T> Insert(std::vector<T> array, std::ptrdiff_t index, Element<T> value) {
  array.insert(array.begin() + detail::CheckedRange(index, 0, array.size()), std::move(value));
  return array;
}

template <class T>
[[nodiscard]] std::vector<T> AddRange(std::vector<T> array, const std::vector<T>& more) {
  array.insert(array.end(), more.begin(), more.end());
  return array;
}

template <class T>
[[nodiscard]] std::vector<T> Add(std::vector<T> array, Element<T> value) {
  array.push_back(std::move(value));
  return array;
}

template <class T>
[[nodiscard]] std::vector<T> RemoveRange(std::vector<T> array, std::ptrdiff_t index,
                                         std::ptrdiff_t count) {
  const auto first = array.begin() + detail::CheckedRange(index, count, array.size());
  array.erase(first, first + count);
  return array;
}

template <class T>
[[nodiscard]] std::vector<T> RemoveAt(std::vector<T> array, std::ptrdiff_t index) {
  return RemoveRange(std::move(array), index, 1);
}

/// Searches `count` elements from `startIndex`, or to the end; -1 when the value is not there.
template <class T>
int IndexOf(const std::vector<T>& array, const Element<T>& value, int startIndex = 0,
            std::optional<int> count = {}) {
  const std::ptrdiff_t length = count ? *count : std::ssize(array) - startIndex;
  const auto first = array.begin() + detail::CheckedRange(startIndex, length, array.size());
  const auto found = std::find(first, first + length, value);
  return found == first + length ? -1 : static_cast<int>(found - array.begin());
}

/// The same backwards: from `startIndex` or the last element, over `count` or to the first.
template <class T>
int LastIndexOf(const std::vector<T>& array, const Element<T>& value,
                std::optional<int> startIndex = {}, std::optional<int> count = {}) {
  if (array.empty()) return -1;
  const std::ptrdiff_t last =
      platform::CheckedIndex(startIndex.value_or(array.size() - 1), array.size());
  const std::ptrdiff_t length = count.value_or(last + 1);
  const std::ptrdiff_t first = detail::CheckedRange(last + 1 - length, length, array.size());
  for (std::ptrdiff_t at = last; at >= first; --at) {
    if (array[at] == value) return static_cast<int>(at);
  }
  return -1;
}

/// Among pointers or refs, which compare by identity.
template <Nullable T>
int ReferenceIndexOf(const std::vector<T>& array, const Element<T>& target) {
  return IndexOf(array, target);
}

/// Without the first element that is `target`; `result` says whether there was one.
template <class T>
[[nodiscard]] std::vector<T> Remove(std::vector<T> array, const Element<T>& target, bool& result) {
  const int index = IndexOf(array, target);
  result = index >= 0;
  return result ? RemoveAt(std::move(array), index) : std::move(array);
}

template <class T>
[[nodiscard]] std::vector<T> Remove(std::vector<T> array, const Element<T>& target) {
  bool result = false;
  return Remove(std::move(array), target, result);
}

using ListExtension::TryGet;

/// The element at the index, or at the nearer end. An empty array raises OutOfRangeError.
template <class T>
T GetOrClose(const std::vector<T>& array, std::ptrdiff_t index) {
  if (array.empty()) throw platform::OutOfRangeError("Array is empty.");
  return array[std::clamp<std::ptrdiff_t>(index, 0, std::ssize(array) - 1)];
}

template <class T>
T GetFirst(const std::vector<T>& array) {
  return GetOrClose(array, 0);
}

template <class T>
T GetLast(const std::vector<T>& array) {
  return GetOrClose(array, std::ssize(array) - 1);
}

/// These two work in place.
template <class T>
std::vector<T>& Reverse(std::vector<T>& array) {
  std::reverse(array.begin(), array.end());
  return array;
}

template <class T>
std::vector<T>& Set(std::vector<T>& array, Element<T> value) {
  std::fill(array.begin(), array.end(), value);
  return array;
}

/// A rectangle out of rows of `stride` elements; one that is too wide runs on into the next row. A
/// row that lies outside the array is logged and left default.
template <class T>
std::vector<T> Crop2D(const std::vector<T>& array, int stride, int x, int y, int width,
                      int height) {
  if (width < 0 || height < 0)
    throw platform::OutOfRangeError("A rectangle cannot have a negative size");
  std::vector<T> result(static_cast<std::size_t>(width) * height);
  for (std::ptrdiff_t row = 0; row < height; ++row) {
    const std::ptrdiff_t source = x + (y + row) * stride;
    if (detail::CheckRow(source, width, array.size())) {
      std::copy_n(array.begin() + source, width, result.begin() + row * width);
    }
  }
  return result;
}

bool StartsWith(std::span<const std::uint8_t> array, std::span<const std::uint8_t> prefix);

}  // namespace ZAvedureve::ArrayExtension
