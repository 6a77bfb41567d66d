#pragma once

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "platform/base/error.h"

namespace ZAvedureve {

template <class T>
class ObjectLinkedList;

/// The base of an element of an ObjectLinkedList: its links, which only the list changes.
template <class T>
class IObjectLinkedListNode {
 public:
  /// The list that holds it, or null.
  const ObjectLinkedList<T>* parent() const { return parent_; }
  T* Next() const { return next_; }
  T* Prev() const { return prev_; }

 private:
  friend T;
  friend class ObjectLinkedList<T>;

  IObjectLinkedListNode() = default;
  /// A copy is in no list, and assigning leaves an element where it is.
  IObjectLinkedListNode(const IObjectLinkedListNode&) {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): it changes nothing.
  IObjectLinkedListNode& operator=(const IObjectLinkedListNode&) { return *this; }
  ~IObjectLinkedListNode() = default;

  T* next_ = nullptr;
  T* prev_ = nullptr;
  const ObjectLinkedList<T>* parent_ = nullptr;
};

/// A doubly linked list of elements that carry their own links: adding, removing and Contains take
/// constant time and allocate nothing. It owns no element, and each is in at most one list.
template <class T>
class ObjectLinkedList {
 public:
  /// Reads an element's successor only when it advances: a walk ends at an element that has been
  /// removed under it, and reaches those that were added.
  struct Iterator {
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    T& operator*() const { return *item; }
    Iterator& operator++() {
      item = LinksOf(*item).next_;
      return *this;
    }
    Iterator operator++(int) { return {std::exchange(item, LinksOf(*item).next_)}; }
    bool operator==(const Iterator&) const = default;

    T* item = nullptr;
  };

  ObjectLinkedList() = default;
  ObjectLinkedList(const ObjectLinkedList&) = delete;
  ObjectLinkedList& operator=(const ObjectLinkedList&) = delete;

  T* First() const { return first_; }
  T* Last() const { return last_; }
  int Count() const { return count_; }
  static constexpr bool IsReadOnly() { return false; }

  Iterator begin() const { return {first_}; }
  Iterator end() const { return {}; }

  /// Each raises InvalidOperationError for an element that is not free.
  void AddFirst(T& item) { Link(item, nullptr, first_); }
  void AddLast(T& item) { Link(item, last_, nullptr); }
  void Add(T& item) { AddLast(item); }

  /// False when the element is not in this list.
  bool Remove(T& item) {
    if (!Contains(item)) return false;
    Links& links = item;
    ForwardLink(links.prev_) = links.next_;
    BackwardLink(links.next_) = links.prev_;
    Free(links);
    --count_;
    return true;
  }

  bool Contains(const T& item) const { return static_cast<const Links&>(item).parent_ == this; }

  /// As Contains, but a walk must also meet the element or an equal one.
  bool ContainsDeep(const T& item) const {
    return Contains(item) && std::ranges::any_of(*this, [&item](const T& other) {
             if constexpr (std::equality_comparable<T>) {
               if (other == item) return true;
             }
             return &other == &item;
           });
  }

  /// Forgets the elements without touching them: they still name this list, and must not be added
  /// or removed again.
  void Clear() {
    first_ = last_ = nullptr;
    count_ = 0;
  }

  /// Frees every element.
  void ClearDeep() {
    for (Iterator at = begin(); at != end();) Free(*at++);
    Clear();
  }

  /// Raises OutOfRangeError when the elements do not fit.
  void CopyTo(std::span<T*> array, std::ptrdiff_t arrayIndex) const {
    for (T& item : *this) array[platform::CheckedIndex(arrayIndex++, array.size())] = &item;
  }

  std::vector<T*> ToArray() const {
    std::vector<T*> array(count_);
    CopyTo(array, 0);
    return array;
  }

 private:
  using Links = IObjectLinkedListNode<T>;

  static Links& LinksOf(T& item) { return item; }

  static void Free(Links& links) {
    links.next_ = links.prev_ = nullptr;
    links.parent_ = nullptr;
  }

  /// The list's own two ends stand in for the links of a missing neighbour.
  T*& ForwardLink(T* item) { return item ? LinksOf(*item).next_ : first_; }
  T*& BackwardLink(T* item) { return item ? LinksOf(*item).prev_ : last_; }

  void Link(T& item, T* prev, T* next) {
    Links& links = item;
    if (links.parent_) throw platform::InvalidOperationError("The element is in a list already");
    links.prev_ = prev;
    links.next_ = next;
    links.parent_ = this;
    ForwardLink(prev) = BackwardLink(next) = &item;
    ++count_;
  }

  T* first_ = nullptr;
  T* last_ = nullptr;
  int count_ = 0;
};

}  // namespace ZAvedureve
