#pragma once

#include <unordered_map>

#include "platform/scene/engine.h"
#include "platform/scene/transform.h"

namespace platform {

/// Finds an object's running component of one class without searching its components, for the
/// walks that meet thousands of objects. The class adds itself when enabled and removes itself
/// when disabled; of two on one object the later counts.
template <class T>
class Running {
 public:
  static T* On(const Transform& transform) {
    const auto& components = Engine::State<Running>().components_;
    const auto found = components.find(&transform);
    return found == components.end() ? nullptr : found->second;
  }

  static void Add(T& component) {
    Engine::State<Running>().components_[component.GetTransform().Get()] = &component;
  }

  static void Remove(T& component) {
    const Transform& transform = *component.GetTransform();
    if (On(transform) == &component) Engine::State<Running>().components_.erase(&transform);
  }

 private:
  std::unordered_map<const Transform*, T*> components_;
};

}  // namespace platform
