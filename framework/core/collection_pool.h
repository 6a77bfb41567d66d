#pragma once

#include <optional>
#include <ranges>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/event.h"

// Temporary lists and dictionaries, borrowed so that per-frame code allocates nothing. Frame thread
// only.

namespace ZAvedureve {

/// The pools of one kind of collection. Whenever a scene is unloaded it drops them all.
class PoolRegistry {
 public:
  using Operation = void (*)();

  PoolRegistry();

  void Add(Operation clear, Operation clearNull);
  void Clear() const;
  void ClearNull() const;

 private:
  std::vector<Operation> clearEvent_, clearNullEvent_;
  platform::ScopedSubscription onUnloaded_;
};

/// Reaches the pools of every element type at once.
template <class Kind>
struct PoolHelper {
  static PoolRegistry& Registry() {
    static PoolRegistry registry;
    return registry;
  }

  static void Clear() { Registry().Clear(); }
  static void ClearNull() { Registry().ClearNull(); }
  static void Release(auto& collection) { collection.Dispose(); }

 private:
  friend Kind;

  PoolHelper() = default;
};

template <class Collection, class Helper>
class CollectionPool;

/// A standard collection that gives its storage back to its pool at the end of its scope.
template <class Collection, class Helper>
class Pooled : public Collection {
 public:
  Pooled() = default;
  Pooled(Pooled&& other) noexcept : disposed_(std::exchange(other.disposed_, true)) {
    Collection::swap(other);
  }
  Pooled& operator=(Pooled other) noexcept {
    Collection::swap(other);
    std::swap(disposed_, other.disposed_);
    return *this;
  }
  ~Pooled() { Dispose(); }

  /// Gives it back early, which leaves it empty; a second time does nothing.
  void Dispose() {
    if (!std::exchange(disposed_, true)) CollectionPool<Collection, Helper>::Store(*this);
  }

 private:
  bool disposed_ = false;
};

template <class Collection, class Helper>
class CollectionPool {
 public:
  using Item = Pooled<Collection, Helper>;

  /// The most idle collections that are kept.
  static inline int MAXIMUM_POOL_SIZE = 50;

  /// An empty collection.
  static Item Take() {
    if (!pool_) Open();
    Item item;
    if (!pool_->empty()) {
      item.swap(pool_->back());
      pool_->pop_back();
    }
    return item;
  }

  /// A list of these elements.
  template <std::ranges::input_range Range>
  static Item Take(Range&& elements) {
    Item list = Take();
    for (auto&& element : elements) list.push_back(element);
    return list;
  }

  static void Release(Item& item) { item.Dispose(); }

  /// Discards the idle collections.
  static void Clear() {
    if (pool_) pool_->clear();
  }
  /// The same, and until the next Take those that come back as well.
  static void ClearNull() { pool_.reset(); }

 private:
  friend Item;

  static void Open() {
    static bool registered = false;
    if (!std::exchange(registered, true)) Helper::Registry().Add(&Clear, &ClearNull);
    pool_.emplace();
  }

  static void Store(Collection& collection) {
    collection.clear();
    if (pool_ && std::ssize(*pool_) < MAXIMUM_POOL_SIZE) pool_->emplace_back().swap(collection);
  }

  static inline std::optional<std::vector<Collection>> pool_;
};

struct ListPoolHelper : PoolHelper<ListPoolHelper> {
  template <std::ranges::input_range Range>
  static auto ToListPool(Range&& elements) {
    using List = std::vector<std::ranges::range_value_t<Range>>;
    return CollectionPool<List, ListPoolHelper>::Take(std::forward<Range>(elements));
  }
};

struct DictionaryPoolHelper : PoolHelper<DictionaryPoolHelper> {};

template <class T>
using ListPool = CollectionPool<std::vector<T>, ListPoolHelper>;
template <class T>
using PList = Pooled<std::vector<T>, ListPoolHelper>;

template <class Key, class T>
using DictionaryPool = CollectionPool<std::unordered_map<Key, T>, DictionaryPoolHelper>;
template <class Key, class T>
using PDictionary = Pooled<std::unordered_map<Key, T>, DictionaryPoolHelper>;

/// Short forms of ListPool::Take.
namespace PLists {

template <class T>
PList<T> Take() {
  return ListPool<T>::Take();
}

template <std::ranges::input_range Range>
auto ToPList(Range&& elements) {
  return ListPoolHelper::ToListPool(std::forward<Range>(elements));
}

}  // namespace PLists
}  // namespace ZAvedureve
