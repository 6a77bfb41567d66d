#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace ZAvedureve {

/// A map that lists its entries in the order in which their keys were first added.
template <class Key, class Mapped>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Mapped>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  /// Null for a missing key; good until the map changes.
  const Mapped* Find(const auto& key) const {
    const auto found = positions_.find(key);
    return found == positions_.end() ? nullptr : &entries_[found->second].second;
  }

  /// Adds or overwrites.
  void Set(Key key, Mapped value) {
    const auto [place, isNew] = positions_.try_emplace(key, entries_.size());
    if (isNew) {
      entries_.emplace_back(std::move(key), std::move(value));
    } else {
      entries_[place->second].second = std::move(value);
    }
  }

  void Clear() { *this = {}; }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  std::vector<value_type> entries_;
  std::map<Key, std::size_t, std::less<>> positions_;
};

}  // namespace ZAvedureve
