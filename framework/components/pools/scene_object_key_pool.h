#pragma once

#include <string_view>
#include <vector>

#include "framework/components/pools/fifo_queue.h"
#include "framework/components/pools/scene_object_key.h"
#include "platform/scene/scene_object.h"

namespace ZAvedureve {

struct SceneObjectKeyTemplate {
  static void Describe(platform::TypeBuilder<SceneObjectKeyTemplate>& type);

  /// "template" in scene data.
  platform::Ref<SceneObjectKey> template_;
  /// How many clones are made at creation, and how many, at least one, when none is idle.
  int initCount = 0, increaseCount = 1;
  /// A release that finds so many idle destroys its object.
  int maxCount = 999;
  /// The idle clones. Not scene data.
  FifoQueue<platform::Ref<SceneObjectKey>> pool;
};

/// Hands out clones of its templates and takes them back, to wait under it switched off. A key or
/// an index that names no template gives null.
class SceneObjectKeyPool : public SBehaviour {
 public:
  static constexpr std::string_view TAG = "KeyPool";

  static void Describe(platform::TypeBuilder<SceneObjectKeyPool>& type);

  platform::Ref<SceneObjectKey> Take(std::string_view key) { return Take(FindIndex(key)); }
  /// The clone that has waited longest, or a new one. Without a parent it stays under the pool.
  platform::Ref<SceneObjectKey> Take(int index,
                                     const platform::Ref<platform::Transform>& parent = nullptr,
                                     bool worldPositionStays = false);

  /// After so many scaled seconds. An object that no pool has given out, or that is back
  /// already, is left as it is.
  void Release(platform::Ref<SceneObjectKey> key, float releaseDelay = 0);
  void Release(const platform::Ref<platform::SceneObject>& object, float releaseDelay = 0);

  /// -1, with a warning, when no template has that key.
  int FindIndex(std::string_view key) const;
  platform::Ref<SceneObjectKey> GetTemplate(std::string_view key) {
    return GetTemplate(FindIndex(key));
  }
  platform::Ref<SceneObjectKey> GetTemplate(int index);
  SceneObjectKeyTemplate* GetTemplateSetting(std::string_view key) {
    return GetTemplateSetting(FindIndex(key));
  }
  SceneObjectKeyTemplate* GetTemplateSetting(int index);

  /// It must not be resized from inside one of the pool's own calls.
  std::vector<SceneObjectKeyTemplate> templates;

 protected:
  void OnCreate() override;
  /// For each entry, before its first clones are made.
  virtual void OnPreInstance(SceneObjectKeyTemplate& /*entry*/) {}

 private:
  /// The forms that an event, with its one argument, can call.
  void TakeByIndex(int index) { Take(index); }
  template <class T>
  void ReleaseNow(const platform::Ref<T>& pooled) {
    Release(pooled);
  }

  SceneObjectKeyTemplate* EntryAt(int index);
  /// Logs an error when it is not.
  bool IsUsable(const SceneObjectKeyTemplate& entry) const;
  void CreateInstances(SceneObjectKeyTemplate& entry, int count);
  platform::Fiber ReleaseLater(platform::Ref<SceneObjectKey> key, float seconds);
};

}  // namespace ZAvedureve
