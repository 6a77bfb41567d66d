#include "framework/components/pools/scene_object_key_pool.h"

#include <algorithm>

#include "framework/core/waits.h"
#include "platform/scene/clone.h"

namespace ZAvedureve {

using platform::Destroy;
using platform::Fiber;
using platform::Keep;
using platform::Ref;
using platform::SceneObject;
using platform::Transform;
using platform::Transient;
using platform::TypeBuilder;

namespace {

/// Passes over those that were destroyed while they were idle; null when none is left.
Ref<SceneObjectKey> TakeIdle(SceneObjectKeyTemplate& entry) {
  while (entry.pool.Count() > 0) {
    if (Ref<SceneObjectKey> idle = entry.pool.Dequeue()) return idle;
  }
  return nullptr;
}

}  // namespace

void SceneObjectKeyTemplate::Describe(TypeBuilder<SceneObjectKeyTemplate>& type) {
  type.Field("template", &SceneObjectKeyTemplate::template_)
      .Field("initCount", &SceneObjectKeyTemplate::initCount)
      .Field("increaseCount", &SceneObjectKeyTemplate::increaseCount)
      .Field("maxCount", &SceneObjectKeyTemplate::maxCount)
      .Field("pool", &SceneObjectKeyTemplate::pool, Transient());
}

void SceneObjectKeyPool::Describe(TypeBuilder<SceneObjectKeyPool>& type) {
  using Self = SceneObjectKeyPool;
  type.Base<SBehaviour>()
      .Field("templates", &Self::templates)
      .Method("Take", static_cast<Ref<SceneObjectKey> (Self::*)(std::string_view)>(&Self::Take))
      .Method("Take", &Self::TakeByIndex)
      .Method("Release", &Self::ReleaseNow<SceneObjectKey>)
      .Method("Release", &Self::ReleaseNow<SceneObject>)
      .Method("FindIndex", &Self::FindIndex)
      .Method("GetTemplate",
              static_cast<Ref<SceneObjectKey> (Self::*)(std::string_view)>(&Self::GetTemplate))
      .Method("GetTemplate", static_cast<Ref<SceneObjectKey> (Self::*)(int)>(&Self::GetTemplate))
      .Method("GetTemplateSetting",
              static_cast<SceneObjectKeyTemplate* (Self::*)(std::string_view)>(
                  &Self::GetTemplateSetting))
      .Method("GetTemplateSetting",
              static_cast<SceneObjectKeyTemplate* (Self::*)(int)>(&Self::GetTemplateSetting));
}

Ref<SceneObjectKey> SceneObjectKeyPool::Take(int index, const Ref<Transform>& parent,
                                             bool worldPositionStays) {
  SceneObjectKeyTemplate* const entry = EntryAt(index);
  if (!entry) return nullptr;
  Ref<SceneObjectKey> taken = TakeIdle(*entry);
  if (!taken && IsUsable(*entry)) {
    CreateInstances(*entry, std::max(entry->increaseCount, 1));
    taken = TakeIdle(*entry);
  }
  if (!taken) return nullptr;

  taken->index = index;
  taken->isReleased_ = false;
  if (parent) {
    taken->GetTransform()->SetParent(parent,
                                     worldPositionStays ? Keep::WorldPose : Keep::LocalPose);
  }
  taken->GetSceneObject()->SetActive(true);
  taken->OnPoolTake(this);
  return taken;
}

void SceneObjectKeyPool::Release(Ref<SceneObjectKey> key, float releaseDelay) {
  if (!key) return;
  if (releaseDelay > 0) {
    StartFiber(ReleaseLater(key, releaseDelay));
    return;
  }
  const Ref<SceneObject> object = key->GetSceneObject();
  if (key->DestroyOnRelease()) {
    Destroy(object);
    return;
  }
  SceneObjectKeyTemplate* const entry = EntryAt(key->index);
  if (!entry || std::exchange(key->isReleased_, true)) return;

  key->OnPoolRelease();
  object->GetTransform()->SetParent(GetTransform(), Keep::LocalPose);
  object->SetActive(false);
  if (entry->pool.Count() < entry->maxCount) {
    entry->pool.Enqueue(std::move(key));
  } else {
    SLog::WarnFormat(TAG, "Overflow pool in ({0}/{1})", key->key, entry->maxCount);
    Destroy(object);
  }
}

void SceneObjectKeyPool::Release(const Ref<SceneObject>& object, float releaseDelay) {
  if (object) Release(object->GetComponent<SceneObjectKey>(), releaseDelay);
}

int SceneObjectKeyPool::FindIndex(std::string_view key) const {
  const auto found = std::ranges::find_if(templates, [key](const SceneObjectKeyTemplate& entry) {
    return entry.template_ && entry.template_->key == key;
  });
  if (found != templates.end()) return static_cast<int>(found - templates.begin());
  SLog::WarnFormat(TAG, "Not found key {0}", key);
  return -1;
}

Ref<SceneObjectKey> SceneObjectKeyPool::GetTemplate(int index) {
  const SceneObjectKeyTemplate* const entry = GetTemplateSetting(index);
  return entry ? entry->template_ : nullptr;
}

SceneObjectKeyTemplate* SceneObjectKeyPool::GetTemplateSetting(int index) {
  if (index >= std::ssize(templates)) SLog::WarnFormat(TAG, "Not found index {0}", index);
  return EntryAt(index);
}

void SceneObjectKeyPool::OnCreate() {
  for (SceneObjectKeyTemplate& entry : templates) {
    if (!IsUsable(entry)) continue;
    entry.template_->GetSceneObject()->SetActive(false);
    OnPreInstance(entry);
    CreateInstances(entry, entry.initCount);
  }
}

SceneObjectKeyTemplate* SceneObjectKeyPool::EntryAt(int index) {
  return index >= 0 && index < std::ssize(templates) ? &templates[index] : nullptr;
}

bool SceneObjectKeyPool::IsUsable(const SceneObjectKeyTemplate& entry) const {
  if (!entry.template_) SLog::ErrorFormat(TAG, "{0} has an entry without a template", *this);
  return static_cast<bool>(entry.template_);
}

void SceneObjectKeyPool::CreateInstances(SceneObjectKeyTemplate& entry, int count) {
  entry.template_->OnPoolInit(*this, entry);
  for (int made = 0; made < count; ++made) {
    Ref<SceneObjectKey> clone = Clone(entry.template_, GetTransform());
    clone->OnPoolCreate(*this, entry);
    entry.pool.Enqueue(std::move(clone));
  }
}

Fiber SceneObjectKeyPool::ReleaseLater(Ref<SceneObjectKey> key, float seconds) {
  co_yield Waits::Wait(seconds);
  Release(key);
}

}  // namespace ZAvedureve
