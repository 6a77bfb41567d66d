#include "framework/components/pools/scene_object_key.h"

#include "framework/components/pools/scene_object_key_pool.h"
#include "framework/core/waits.h"

namespace ZAvedureve {

using platform::Destroy;
using platform::Fiber;
using platform::Ref;
using platform::TypeBuilder;

void SceneObjectKey::Describe(TypeBuilder<SceneObjectKey>& type) {
  using Self = SceneObjectKey;
  type.Base<SBehaviour>()
      .Field("index", &Self::index)
      .Field("key", &Self::key)
      .Field("onTake", &Self::onTake)
      .Field("onRelease", &Self::onRelease)
      .Property("DestroyOnRelease", &Self::DestroyOnRelease, &Self::SetDestroyOnRelease)
      .Method("Release", &Self::Release)
      .Method("Release", &Self::ReleaseNow);
}

void SceneObjectKey::TellListeners(auto operation, auto&... arguments) {
  if (!listeners_) listeners_ = GetComponents<ISceneObjectKeyPoolListener>();
  for (const Ref<ISceneObjectKeyPoolListener>& listener : *listeners_) {
    if (listener) std::invoke(operation, *listener, arguments...);
  }
}

void SceneObjectKey::Release(float releaseDelay) {
  if (destroyOnRelease_) {
    Destroy(GetSceneObject(), releaseDelay);
  } else {
    pool_->Release(this, releaseDelay);
  }
}

void SceneObjectKey::OnPoolInit(SceneObjectKeyPool& pool, SceneObjectKeyTemplate& entry) {
  TellListeners(&ISceneObjectKeyPoolListener::OnPoolInit, pool, entry);
}

void SceneObjectKey::OnPoolCreate(SceneObjectKeyPool& pool, SceneObjectKeyTemplate& entry) {
  TellListeners(&ISceneObjectKeyPoolListener::OnPoolCreate, pool, entry);
}

void SceneObjectKey::OnPoolTake(Ref<SceneObjectKeyPool> pool) {
  pool_ = pool;
  onTake.Raise();
  TellListeners(&ISceneObjectKeyPoolListener::OnPoolTake, pool);
}

void SceneObjectKey::OnPoolRelease() {
  onRelease.Raise();
  TellListeners(&ISceneObjectKeyPoolListener::OnPoolRelease, pool_);
}

void SceneObjectKeyReleaseDelay::Describe(TypeBuilder<SceneObjectKeyReleaseDelay>& type) {
  type.Base<SBehaviour>().Field("releaseTime", &SceneObjectKeyReleaseDelay::releaseTime);
}

void SceneObjectKeyReleaseDelay::OnEnable() {
  if (key_) StartFiber(ReleaseLater());
}

Fiber SceneObjectKeyReleaseDelay::ReleaseLater() {
  co_yield Waits::Wait(releaseTime);
  key_->Release();
}

}  // namespace ZAvedureve
