#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/format.h"

namespace ZAvedureve {

/// A ring of samples: a push into a full one replaces the oldest. It allocates only when it is
/// made.
template <class T>
class CircularList {
 public:
  /// A capacity below 1 raises ArgumentError.
  explicit CircularList(int count) {
    if (count < 1) throw platform::ArgumentError("A ring needs at least one slot");
    array.resize(count);
  }
  virtual ~CircularList() = default;

  int Count() const { return count_; }
  bool IsFull() const { return count_ == Capacity(); }
  bool IsEmpty() const { return count_ == 0; }

  /// The oldest and the newest sample; of an empty ring, whatever the slot holds.
  T First() const { return array[IsFull() ? index_ : 0]; }
  T Last() const { return array[(index_ - 1 + Capacity()) % Capacity()]; }

  /// 0 is the oldest sample and -1 the newest. Raises OutOfRangeError.
  T operator[](int index) const {
    if (index < -count_ || index >= count_) {
      throw platform::OutOfRangeError(
          platform::Format("Index out of ranges : {0}/{1}", index, count_));
    }
    return array[(index + count_ + (IsFull() ? index_ : 0)) % count_];
  }

  virtual void Push(const T& data) {
    array[index_] = data;
    Advance(+1);
  }

  /// Pushes, and answers true, unless the newest sample equals `data`.
  virtual bool PushIfDiff(const T& data) {
    if (count_ > 0 && Last() == data) return false;
    Push(data);
    return true;
  }

  /// Skips a slot and forgets one sample.
  virtual void PushNull() { Advance(-1); }

  /// The slots keep their values.
  void Clear() { index_ = count_ = 0; }

 protected:
  /// The slot of a sample, counted from the oldest.
  int GetIdx(int sample) const { return (sample + index_ - count_ + Capacity()) % Capacity(); }

  std::vector<T> array;

 private:
  int Capacity() const { return static_cast<int>(array.size()); }

  void Advance(int gain) {
    index_ = (index_ + 1) % Capacity();
    count_ = std::clamp(count_ + gain, 0, Capacity());
  }

  int index_ = 0;
  int count_ = 0;
};

}  // namespace ZAvedureve
