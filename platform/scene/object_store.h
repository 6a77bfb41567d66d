#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/base/service.h"
#include "platform/scene/scene_object.h"

namespace platform {

/// Inside the engine: holds the memory of scene objects and components, and ends their lives.
class ObjectStore {
 public:
  ~ObjectStore();

  template <class T>
  T& Adopt(std::unique_ptr<T> object) {
    T& adopted = *object;
    live_.emplace(&adopted, std::move(object));
    return adopted;
  }

  void Schedule(Ref<EngineObject> object, float delay);
  void End(SceneObject& object);
  void End(Component& component);

  /// Destroys what is due, then frees all that has been destroyed. No callback may be under way.
  void Collect();

  /// The scene objects and components that take up memory.
  std::size_t Count() const { return live_.size() + dead_.size(); }

 private:
  struct Appointment {
    Ref<EngineObject> object;
    double time;
  };

  void Dismantle(SceneObject& object);
  void Bury(EngineObject& object);

  std::unordered_map<const EngineObject*, std::unique_ptr<EngineObject>> live_;
  std::vector<std::unique_ptr<EngineObject>> dead_;
  std::vector<Appointment> appointments_;
  ServiceScope<ObjectStore> scope_{*this};
};

}  // namespace platform
