#pragma once

#include <algorithm>
#include <vector>

namespace ZAvedureve {

/// First in, first out. Unlike a deque, it allocates nothing once it has grown.
template <class T>
class FifoQueue {
 public:
  int Count() const { return static_cast<int>(arrived_.size() + leaving_.size()); }

  void Enqueue(T item) { arrived_.push_back(std::move(item)); }

  /// `T()` when it is empty.
  T Dequeue() {
    if (leaving_.empty()) {
      if (arrived_.empty()) return T();
      leaving_.swap(arrived_);
      std::ranges::reverse(leaving_);
    }
    T item = std::move(leaving_.back());
    leaving_.pop_back();
    return item;
  }

 private:
  /// The newest, and the oldest, is last.
  std::vector<T> arrived_, leaving_;
};

}  // namespace ZAvedureve
