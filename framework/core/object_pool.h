#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/core/delegate_extension.h"
#include "platform/base/error.h"

namespace ZAvedureve {

void WarnOfEmptyPool(const std::type_info& pool, const std::type_info& element);

/// A stack of reusable objects, made in batches. Any thread; the factory and the hooks run under
/// the pool's re-entrant lock. Set the counts before the first use.
///
/// Objects travel as a `Handle`. With `T*` the subclass owns them: it can lay them out side by side
/// and keep them valid for whoever still points at one that has been given back.
template <class T, class Handle = std::unique_ptr<T>>
class AbsObjectPool {
 public:
  /// Calls no hook; Dispose does.
  virtual ~AbsObjectPool() = default;

  /// Makes the first batch, unless that has been done since the last Dispose.
  void Prepare() {
    const std::lock_guard lock(mutex_);
    if (std::exchange(prepared_, true)) return;
    stack_.reserve(std::max(initializeCount, 0));
    Create(initializeCount);
  }

  /// Adds so many new objects.
  void Push(int count) {
    const std::lock_guard lock(mutex_);
    Create(count);
  }

  Handle Take() {
    const std::lock_guard lock(mutex_);
    if (!prepared_) Prepare();
    if (stack_.empty()) [[unlikely]] {
      if (useWarning) WarnOfEmptyPool(typeid(*this), typeid(T));
      Create(std::max(increaseCount, 1));
    }
    Handle object = Pop();
    OnTake(*object);
    return object;
  }

  /// Gives an object back, at most once for each Take. Null raises NullReferenceError.
  void Release(Handle object) {
    if (!object) throw platform::NullReferenceError("There is no object to give back");
    const std::lock_guard lock(mutex_);
    if (std::ssize(stack_) > maxCount) return OnDestroy(*object);
    OnRelease(*object);
    stack_.push_back(std::move(object));
  }

  /// Whether the object is idle here.
  bool Contains(const T& object) const {
    const std::lock_guard lock(mutex_);
    return std::ranges::any_of(stack_, [&](const Handle& idle) { return &*idle == &object; });
  }

  /// Destroys the idle objects. The pool can be used again, as if it were new.
  void Dispose() {
    const std::lock_guard lock(mutex_);
    while (!stack_.empty()) OnDestroy(*Pop());
    OnDispose();
    stack_.shrink_to_fit();
    prepared_ = false;
  }

  /// Whether a Take that finds no idle object logs a warning.
  bool useWarning = true;
  int initializeCount = 10;
  /// How many objects such a Take makes.
  int increaseCount = 5;
  /// An object that comes back while more than this are idle is destroyed.
  int maxCount = std::numeric_limits<int>::max();

 protected:
  /// Comes before the `count` calls of OnCreate that make a batch, so that a subclass can place
  /// the batch as a whole.
  virtual void OnBatch(int /*count*/) {}
  virtual Handle OnCreate() = 0;
  virtual void OnTake(T&) {}
  virtual void OnRelease(T&) {}
  /// The pool drops its handle afterwards.
  virtual void OnDestroy(T&) {}
  virtual void OnDispose() {}

 private:
  void Create(int count) {
    if (count > 0) OnBatch(count);
    for (int made = 0; made < count; ++made) {
      Handle object = OnCreate();
      if (!object) throw platform::NullReferenceError("The pool's factory made no object");
      stack_.push_back(std::move(object));
    }
  }

  Handle Pop() {
    Handle object = std::move(stack_.back());
    stack_.pop_back();
    return object;
  }

  mutable std::recursive_mutex mutex_;
  std::vector<Handle> stack_;
  bool prepared_ = false;
};

template <class T>
class ObjectPool : public AbsObjectPool<T> {
 protected:
  std::unique_ptr<T> OnCreate() override { return std::make_unique<T>(); }
};

/// A pool whose steps are functions; only `onCreate` is required.
template <class T, class Handle = std::unique_ptr<T>>
class DelegatePool : public AbsObjectPool<T, Handle> {
 public:
  std::function<Handle()> onCreate;
  std::function<void(T&)> onTake, onRelease, onDestroy;
  std::function<void()> onDispose;

 protected:
  Handle OnCreate() override { return onCreate ? onCreate() : Handle(); }
  void OnTake(T& object) override { DelegateExtension::TryInvoke(onTake, object); }
  void OnRelease(T& object) override { DelegateExtension::TryInvoke(onRelease, object); }
  void OnDestroy(T& object) override { DelegateExtension::TryInvoke(onDestroy, object); }
  void OnDispose() override { DelegateExtension::TryInvoke(onDispose); }
};

/// Arrays of one length: ArrayPool<int[]> hands out vectors of ints.
template <class T>
class ArrayPool : public AbsObjectPool<std::vector<std::remove_extent_t<T>>> {
 public:
  ArrayPool() {
    if (!std::is_array_v<T>) throw platform::ArgumentError("Array Type을 입력해야합니다.");
  }

  std::size_t arraySize = 0;

 protected:
  using Array = std::vector<std::remove_extent_t<T>>;

  std::unique_ptr<Array> OnCreate() override { return std::make_unique<Array>(arraySize); }
};

}  // namespace ZAvedureve
