#pragma once

#include <atomic>

#include "platform/base/error.h"
#include "platform/base/type_name.h"

namespace platform {

/// Reaches, from any thread, the implementation of `T` that the host or a test has put in place.
template <class T>
class Service {
 public:
  static T* Find() { return current_.load(std::memory_order_acquire); }

  /// Raises InvalidOperationError when there is none.
  static T& Get() {
    if (T* service = Find()) [[likely]] {
      return *service;
    }
    ThrowMissing();
  }

 private:
  template <class>
  friend class ServiceScope;

  [[noreturn]] static void ThrowMissing() {
    throw InvalidOperationError("No " + ShortTypeName(typeid(T)) + " is in place");
  }

  static inline std::atomic<T*> current_ = nullptr;
};

/// Puts a service in place for its own lifetime. Scopes of one type nest. Threads that use the
/// service must be done with it before the scope ends.
template <class T>
class ServiceScope {
 public:
  explicit ServiceScope(T& service) : previous_(Service<T>::current_.exchange(&service)) {}
  ~ServiceScope() { Service<T>::current_ = previous_; }
  ServiceScope(const ServiceScope&) = delete;
  ServiceScope& operator=(const ServiceScope&) = delete;

 private:
  T* previous_;
};

}  // namespace platform
