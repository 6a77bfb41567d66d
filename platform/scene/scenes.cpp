/*
 * Replaces the active scene by one read from a file. All loads end in Load by index, which runs
 * one replacement at a time.
 */
#include "platform/scene/scenes.h"

#include <algorithm>

#include "platform/base/console.h"
#include "platform/base/format.h"
#include "platform/base/scope_exit.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/stage.h"

namespace platform {

std::vector<Ref<SceneObject>> Scene::RootObjects() const {
  std::vector<Ref<SceneObject>> objects;
  for (const Transform* root : roots_) objects.push_back(root->GetSceneObject());
  return objects;
}

void Scene::DestroyRoots() {
  // Bounded, since an object may make its own successor whenever it is destroyed.
  constexpr int kMostRounds = 8;
  for (int round = 0; round < kMostRounds && !roots_.empty(); ++round) {
    for (const Ref<SceneObject>& object : RootObjects()) {
      // Destroying an earlier root may have destroyed this one too or moved it to another scene.
      if (object && &object->GetScene() == this) DestroyImmediate(object);
    }
  }
}

void Scenes::Load(int buildIndex) {
  Scenes& self = Service<Scenes>::Get();
  CheckedIndex(buildIndex, self.files_.size());
  self.nextLoad_ = buildIndex;
  // A load requested during a load is only noted, and the loop of the outer call picks it up; of
  // several requests the last wins.
  if (std::exchange(self.loading_, true)) return;
  const ScopeExit finish([&] { self.loading_ = false; });
  while (const auto next = std::exchange(self.nextLoad_, std::nullopt)) self.Replace(*next);
}

void Scenes::Load(std::string_view name) {
  const auto& files = Service<Scenes>::Get().files_;
  const auto file = std::ranges::find(files, name, &std::filesystem::path::stem);
  if (file == files.end()) throw KeyNotFoundError(Format("There is no scene named '{0}'", name));
  Load(static_cast<int>(file - files.begin()));
}

Task<> Scenes::LoadAsync(int buildIndex) {
  co_await Delay({});
  Load(buildIndex);
}

// The name is taken by value, because the coroutine goes on after the caller's string may be gone.
Task<> Scenes::LoadAsync(std::string name) {
  co_await Delay({});
  Load(name);
}

Event<const Scene&>& Scenes::OnUnloaded() {
  static Event<const Scene&> event;
  return event;
}

void Scenes::Replace(int buildIndex) {
  Stage stage;
  // Read in full before anything is destroyed, so a file that fails leaves the old scene as it
  // was.
  ReadSceneFile(files_[buildIndex], stage);

  active_.DestroyRoots();
  // Listeners still see the old name and index, and an error from them does not stop the load.
  RunGuarded([this] { OnUnloaded().Raise(active_); });
  active_.name_ = files_[buildIndex].stem();
  active_.buildIndex_ = buildIndex;
  stage.Publish();
}

}  // namespace platform
