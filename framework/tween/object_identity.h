#pragma once

#include <concepts>
#include <type_traits>

#include "platform/scene/engine_object.h"

namespace ZAvedureve {

/// Stands for one object of any class, or for none, only to be compared. An engine object keeps its
/// identity after its destruction; any other is known by its address.
class ObjectIdentity {
 public:
  ObjectIdentity() = default;

  template <std::derived_from<platform::EngineObject> T>
  ObjectIdentity(const platform::Ref<T>& object) : engineObject_(object) {}

  template <class T>
  ObjectIdentity(T* object) requires std::is_class_v<T> {
    if constexpr (std::derived_from<T, platform::EngineObject>) {
      engineObject_ = const_cast<std::remove_const_t<T>*>(object);
    } else {
      address_ = object;
    }
  }

  bool operator==(const ObjectIdentity&) const = default;

 private:
  platform::Ref<platform::EngineObject> engineObject_;
  const void* address_ = nullptr;
};

}  // namespace ZAvedureve
