/*
 * Registers scene objects under a key, in a map that belongs to the engine's state. OnCreate looks
 * up the present holder and lets the derived class's Challenge settle a conflict; the winner then
 * writes itself into the map and moves to the persistent scene. initKey_ is set only on
 * registering, and both OnValidate and OnDestroy rely on that.
 */
#include "framework/runtime/keyed_singletone.h"

#include "framework/core/dictionary_extension.h"
#include "framework/core/scene_object_extension.h"

namespace ZAvedureve {

using platform::Destroy;
using platform::DestroyImmediate;
using platform::Engine;
using platform::Keep;
using platform::NonPublic;
using platform::Ref;
using platform::Saved;
using platform::SceneObject;
using platform::TypeBuilder;

namespace {

// The parameter only makes a separate state type for each class, so the same key can be held once
// in each without a clash.
template <class Class>
struct KeysOf {
  std::map<std::string, Ref<SceneObject>> holders;
};

}  // namespace

void KeyedSingletone::Describe(TypeBuilder<KeyedSingletone>& type) {
  type.Base<SBehaviour>()
      .Field("key", &KeyedSingletone::key)
      .Field("activeObjects", &KeyedSingletone::activeObjects_, NonPublic(), Saved())
      .Method("SetActiveChildren", &KeyedSingletone::SetActiveChildren);
}

void KeyedSingletone::SetActiveChildren(bool active) {
  SceneObjectExtension::SetActive(activeObjects_, active);
}

void KeyedSingletone::OnValidate() {
  if (!initKey_.empty()) key = initKey_;
}

void KeyedSingletone::OnCreate() {
  const Ref<SceneObject> holder = DictionaryExtension::Get(GetHolders(), key);
  // A loser leaves with initKey_ still empty, so its OnDestroy doesn't erase the winner's entry.
  if (holder && !Challenge(holder)) return;
  initKey_ = key;
  // This must follow Challenge: a replaced holder erases the same key in its OnDestroy and would
  // otherwise remove the new entry.
  GetHolders()[key] = GetSceneObject();
  GetTransform()->SetParent(nullptr, Keep::LocalPose);
  GetSceneObject()->KeepAcrossLoads();
  SetActiveChildren(true);
}

void KeyedSingletone::OnDestroy() {
  // Erases the key used at registration, as `key` can be changed later.
  if (!initKey_.empty()) GetHolders().erase(initKey_);
}

Ref<SceneObject> SingletoneSceneObject::HolderOf(const std::string& key) {
  return DictionaryExtension::Get(Engine::State<KeysOf<SingletoneSceneObject>>().holders, key);
}

KeyedSingletone::Holders& SingletoneSceneObject::GetHolders() const {
  return Engine::State<KeysOf<SingletoneSceneObject>>().holders;
}

bool SingletoneSceneObject::Challenge(const Ref<SceneObject>&) {
  DestroyImmediate(GetSceneObject());
  return false;
}

KeyedSingletone::Holders& ReplacedSingletoneSceneObject::GetHolders() const {
  return Engine::State<KeysOf<ReplacedSingletoneSceneObject>>().holders;
}

bool ReplacedSingletoneSceneObject::Challenge(const Ref<SceneObject>& holder) {
  DestroyImmediate(holder);
  // Destroying the old holder can take this object with it, for instance when it is a child of the
  // holder; then it must not register.
  return IsLive();
}

void SingletoneSceneObjectDestroy::Describe(TypeBuilder<SingletoneSceneObjectDestroy>& type) {
  type.Base<SBehaviour>().Field("key", &SingletoneSceneObjectDestroy::key);
}

void SingletoneSceneObjectDestroy::OnCreate() { Destroy(SingletoneSceneObject::HolderOf(key)); }

}  // namespace ZAvedureve
