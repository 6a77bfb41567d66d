#pragma once

#include <functional>
#include <vector>

#include "platform/scene/engine_object.h"

namespace platform {

class Component;
class SceneObject;
class Transform;

/// What a search does with scene objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// A scene object or one of its components: both lead to the object's transform and components.
/// Frame thread only.
///
/// The look-ups take a component class or an interface. Those in children go depth first and those
/// in parents upwards, both from the object itself. The forms that take a list clear it first.
class SceneMember : public EngineObject {
 public:
  static void Describe(TypeBuilder<SceneMember>& type);

  SceneMember(const SceneMember&) = delete;

  const Ref<SceneObject>& GetSceneObject() const { return sceneObject_; }
  const Ref<Transform>& GetTransform() const { return transform_; }

  template <class T>
  Ref<T> GetComponent() const {
    return FindFirst<T>(Reach::Self, Inactive::Include);
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return FindFirst<T>(Reach::Children, inactive);
  }
  template <class T>
  Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
    return FindFirst<T>(Reach::Parents, inactive);
  }

  template <class T>
  void GetComponents(std::vector<Ref<T>>& found) const {
    FindAll(Reach::Self, Inactive::Include, found);
  }
  template <class T>
  void GetComponentsInChildren(std::vector<Ref<T>>& found,
                               Inactive inactive = Inactive::Skip) const {
    FindAll(Reach::Children, inactive, found);
  }
  template <class T>
  void GetComponentsInParent(std::vector<Ref<T>>& found, Inactive inactive = Inactive::Skip) const {
    FindAll(Reach::Parents, inactive, found);
  }

  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return FindAll<T>(Reach::Self, Inactive::Include);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return FindAll<T>(Reach::Children, inactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
    return FindAll<T>(Reach::Parents, inactive);
  }

 protected:
  SceneMember() = default;

 private:
  friend class SceneObject;

  enum class Reach { Self, Children, Parents };

  /// Stops, and answers true, as soon as `visitor` does.
  bool Visit(Reach reach, Inactive inactive, const std::function<bool(Component&)>& visitor) const;

  template <class T>
  Ref<T> FindFirst(Reach reach, Inactive inactive) const {
    T* found = nullptr;
    Visit(reach, inactive,
          [&](auto& next) { return (found = dynamic_cast<T*>(&next)) != nullptr; });
    return found;
  }

  template <class T>
  void FindAll(Reach reach, Inactive inactive, std::vector<Ref<T>>& found) const {
    found.clear();
    Visit(reach, inactive, [&](auto& next) {
      if (T* match = dynamic_cast<T*>(&next)) found.emplace_back(match);
      return false;
    });
  }

  template <class T>
  std::vector<Ref<T>> FindAll(Reach reach, Inactive inactive) const {
    std::vector<Ref<T>> found;
    FindAll(reach, inactive, found);
    return found;
  }

  Ref<SceneObject> sceneObject_;
  Ref<Transform> transform_;
};

}  // namespace platform
