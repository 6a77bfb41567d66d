#include "framework/components/pools/scene_object_pool.h"

#include <algorithm>

#include "platform/scene/clone.h"

namespace ZAvedureve {

using platform::Keep;
using platform::Ref;
using platform::SceneObject;
using platform::TypeBuilder;

void SceneObjectPool::Describe(TypeBuilder<SceneObjectPool>& type) {
  type.Base<SBehaviour>()
      .Field("original", &SceneObjectPool::original)
      .Field("initCount", &SceneObjectPool::initCount)
      .Field("increaseCount", &SceneObjectPool::increaseCount)
      .Method("Take", &SceneObjectPool::Take)
      .Method("Release", &SceneObjectPool::Release);
}

Ref<SceneObject> SceneObjectPool::Take() {
  while (!pools_.empty()) {
    Ref<SceneObject> idle = std::move(pools_.back());
    pools_.pop_back();
    if (!idle) continue;
    idle->SetActive(true);
    idle->SendMessage("OnPoolTake", Ref<SceneObjectPool>(this));
    return idle;
  }
  return Clone(original, GetTransform());
}

void SceneObjectPool::Release(Ref<SceneObject> object) {
  // Queued twice, it would be handed to two owners.
  if (!object || std::ranges::find(pools_, object) != pools_.end()) return;
  object->SendMessage("OnPoolRelease");
  object->GetTransform()->SetParent(GetTransform(), Keep::LocalPose);
  object->SetActive(false);
  pools_.push_back(std::move(object));
}

}  // namespace ZAvedureve
