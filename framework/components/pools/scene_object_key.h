#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/runtime/s_behaviour.h"
#include "platform/scene/scene_event.h"

namespace ZAvedureve {

class SceneObjectKeyPool;
struct SceneObjectKeyTemplate;

/// A component that hears what a keyed pool does with its object, active or not.
class ISceneObjectKeyPoolListener {
 public:
  virtual ~ISceneObjectKeyPoolListener() = default;

  /// On the template, before each batch of clones.
  virtual void OnPoolInit(SceneObjectKeyPool& pool, SceneObjectKeyTemplate& entry) = 0;
  /// On each new clone.
  virtual void OnPoolCreate(SceneObjectKeyPool& pool, SceneObjectKeyTemplate& entry) = 0;
  virtual void OnPoolTake(const platform::Ref<SceneObjectKeyPool>& pool) = 0;
  /// With the pool that last gave it out, if any.
  virtual void OnPoolRelease(const platform::Ref<SceneObjectKeyPool>& pool) = 0;
};

/// Is on a keyed pool's template, and so on every clone of it.
class SceneObjectKey : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<SceneObjectKey>& type);

  /// Whether a release destroys the object, in place of pooling it.
  bool DestroyOnRelease() const { return destroyOnRelease_; }
  void SetDestroyOnRelease(bool destroy) { destroyOnRelease_ = destroy; }

  /// To the pool that gave it out, which must be live; after so many scaled seconds.
  void Release(float releaseDelay = 0);

  /// For the pool. Each is passed on to the listeners that its object had at the first of them.
  void OnPoolInit(SceneObjectKeyPool& pool, SceneObjectKeyTemplate& entry);
  void OnPoolCreate(SceneObjectKeyPool& pool, SceneObjectKeyTemplate& entry);
  void OnPoolTake(platform::Ref<SceneObjectKeyPool> pool);
  void OnPoolRelease();

  void OnReset() override { key = Name(); }

  /// Of its template in the pool that last gave it out.
  int index = -1;
  std::string key;
  platform::SceneEvent<> onTake, onRelease;

 private:
  friend class SceneObjectKeyPool;

  void ReleaseNow() { Release(); }
  void TellListeners(auto operation, auto&... arguments);

  bool destroyOnRelease_ = false;
  /// From the start of a release until it is taken again.
  bool isReleased_ = false;
  platform::Ref<SceneObjectKeyPool> pool_;
  std::optional<std::vector<platform::Ref<ISceneObjectKeyPoolListener>>> listeners_;
};

/// Releases the SceneObjectKey on its object a while after each enabling.
class SceneObjectKeyReleaseDelay : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<SceneObjectKeyReleaseDelay>& type);

  /// In scaled seconds.
  float releaseTime = 0;

 protected:
  void OnCreate() override { key_ = GetComponent<SceneObjectKey>(); }
  void OnEnable() override;

 private:
  platform::Fiber ReleaseLater();

  platform::Ref<SceneObjectKey> key_;
};

}  // namespace ZAvedureve
