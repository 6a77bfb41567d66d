#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/service.h"
#include "platform/base/task.h"
#include "platform/scene/scene_object.h"

namespace platform {

/// The root objects that came from one scene file, or that outlive loads.
class Scene {
 public:
  enum class Role { Active, Persistent, Stage };

  Scene(std::string name, Role role) : name_(std::move(name)), role_(role) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  /// Its place among the engine's scene files, or -1.
  int BuildIndex() const { return buildIndex_; }
  Role GetRole() const { return role_; }
  std::vector<Ref<SceneObject>> RootObjects() const;

  /// At once, and with them any that their callbacks make.
  void DestroyRoots();

 private:
  friend class Scenes;
  friend class Stage;
  friend class Transform;

  std::string name_;
  int buildIndex_ = -1;
  Role role_;
  std::vector<Transform*> roots_;
};

/// The one loaded scene and the persistent one. Frame thread only.
class Scenes {
 public:
  /// The files, in build order, are relative to the asset folder.
  explicit Scenes(std::vector<std::filesystem::path> files) : files_(std::move(files)) {}

  /// Empty and unnamed until the first load.
  static Scene& Active() { return Service<Scenes>::Get().active_; }
  static Scene& Persistent() { return Service<Scenes>::Get().persistent_; }

  /// Replaces the active scene before it returns; called from a callback of another load, as soon
  /// as that has finished. A scene's name is its file's, without the ending. An unknown scene
  /// raises OutOfRangeError or KeyNotFoundError and a faulty file SceneFileError; the active scene
  /// then stays as it is.
  static void Load(int buildIndex);
  static void Load(std::string_view name);

  /// Loads when task continuations next run.
  static Task<> LoadAsync(int buildIndex);
  static Task<> LoadAsync(std::string name);

  /// Raised, for every engine of the process, when a load has emptied the old scene.
  static Event<const Scene&>& OnUnloaded();

  /// Every `T` of the active scene and then of the persistent one, in the order of the hierarchy.
  template <class T>
  static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all, below;
    for (const Scene* scene : {&Active(), &Persistent()}) {
      for (const Transform* root : scene->roots_) {
        root->GetComponentsInChildren(below, inactive);
        all.insert(all.end(), below.begin(), below.end());
      }
    }
    return all;
  }

  /// The first that FindAll would give, or null.
  template <class T>
  static Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    for (const Scene* scene : {&Active(), &Persistent()}) {
      for (const Transform* root : scene->roots_) {
        if (Ref<T> found = root->GetComponentInChildren<T>(inactive)) return found;
      }
    }
    return nullptr;
  }

 private:
  void Replace(int buildIndex);

  std::vector<std::filesystem::path> files_;
  Scene active_{"", Scene::Role::Active};
  Scene persistent_{"Persistent", Scene::Role::Persistent};
  bool loading_ = false;
  std::optional<int> nextLoad_;
  ServiceScope<Scenes> scope_{*this};
};

}  // namespace platform
