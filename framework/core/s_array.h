/*
 * Wraps a shared vector. Edits that can change the length have ArrayExtension build a result and
 * assign it to this object alone, so other copies keep the old array; Reverse and Set work in
 * place and reach every copy. Whatever needs the elements goes through one private accessor, which
 * raises when the array is missing.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/core/array_extension.h"

namespace ZAvedureve {

/// An array that copies of it share until one is edited; only Reverse and Set change the shared
/// elements. Without an array everything but the two tests raises NullReferenceError.
template <class T>
struct SArray {
  using Array = std::vector<T>;

  SArray() = default;
  // Shares the caller's vector without copying it, so later changes through either side are seen
  // by both; the constructor below makes a vector of its own.
  SArray(std::shared_ptr<Array> array) : array(std::move(array)) {}
  SArray(Array elements) : array(std::make_shared<Array>(std::move(elements))) {}
  operator std::shared_ptr<Array>() const { return array; }

  int Length() const { return static_cast<int>(Elements().size()); }
  bool IsEmpty() const { return !array || array->empty(); }
  /// Also when every element is missing.
  bool IsNullOrEmpty() const { return !array || ListExtension::CountExist(*array) == 0; }

  // The result comes back through a converting constructor, which points `array` elsewhere.
  void Add(T item) { *this = ArrayExtension::Add(Elements(), std::move(item)); }
  void AddRange(const Array& items) { *this = ArrayExtension::AddRange(Elements(), items); }
  void Insert(int index, T item) {
    *this = ArrayExtension::Insert(Elements(), index, std::move(item));
  }
  void InsertRange(int index, const Array& items) {
    *this = ArrayExtension::InsertRange(Elements(), index, items);
  }
  void RemoveAt(int index) { RemoveRange(index, 1); }
  void RemoveRange(int index, int count) {
    *this = ArrayExtension::RemoveRange(Elements(), index, count);
  }
  // Takes out at most one element, the one that IndexOf finds. Without a match `array` stays as it
  // is, still shared.
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }

  void Reverse() { ArrayExtension::Reverse(Elements()); }
  void Set(T item) { ArrayExtension::Set(Elements(), std::move(item)); }

  int IndexOf(const T& value, int startIndex = 0, std::optional<int> count = {}) const {
    return ArrayExtension::IndexOf(Elements(), value, startIndex, count);
  }
  int LastIndexOf(const T& value, std::optional<int> startIndex = {},
                  std::optional<int> count = {}) const {
    return ArrayExtension::LastIndexOf(Elements(), value, startIndex, count);
  }

  std::shared_ptr<Array> array;

 private:
  // Const, yet it gives a mutable reference: a const shared_ptr does not make its elements const.
  Array& Elements() const {
    if (!array) throw platform::NullReferenceError("There is no array");
    return *array;
  }
};

}  // namespace ZAvedureve
