#pragma once

#include <mutex>

#include "platform/scene/ref.h"

namespace ZAvedureve {

/// Where a class keeps its current instance: the frame thread writes it, any thread may read it.
template <class T>
class SharedRef {
 public:
  /// Null unless the object is live.
  platform::Ref<T> Get() const {
    const std::lock_guard lock(mutex_);
    return ref_ ? ref_ : nullptr;
  }

  void Set(platform::Ref<T> ref) {
    const std::lock_guard lock(mutex_);
    ref_ = std::move(ref);
  }

  void ClearIf(const platform::RefBase& expected) {
    const std::lock_guard lock(mutex_);
    if (ref_ == expected) ref_ = nullptr;
  }

 private:
  mutable std::mutex mutex_;
  platform::Ref<T> ref_;
};

}  // namespace ZAvedureve
