/*
 * Ends the lives of engine objects at once but frees scene objects and components later: their
 * memory moves from `live_` to `dead_` until Collect. Destroy makes an appointment that Collect
 * keeps, while DestroyImmediate goes straight to the matching End, or deletes an object owned by
 * its refs on the spot. A callback can thus destroy its own scene object and still return into
 * valid memory.
 */
#include "platform/scene/object_store.h"

#include <algorithm>

#include "platform/scene/asset.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

// A null or destroyed ref gives false, so destroying twice does nothing.
bool CanBeDestroyed(const Ref<EngineObject>& object) {
  if (dynamic_cast<Transform*>(object.Get())) {
    throw InvalidOperationError("A transform is destroyed only with its scene object");
  }
  return static_cast<bool>(object);
}

}  // namespace

void Destroy(const Ref<EngineObject>& object, float delay) {
  if (CanBeDestroyed(object)) Service<ObjectStore>::Get().Schedule(object, delay);
}

void DestroyImmediate(const Ref<EngineObject>& object) {
  if (!CanBeDestroyed(object)) return;
  if (auto* sceneObject = dynamic_cast<SceneObject*>(object.Get())) {
    Service<ObjectStore>::Get().End(*sceneObject);
  } else if (auto* component = dynamic_cast<Component*>(object.Get())) {
    Service<ObjectStore>::Get().End(*component);
  } else if (detail::Anchor& anchor = *detail::AnchorOf(*object); anchor.ownedByRefs) {
    // Cleared so that the last Release frees only the anchor. With 2 refs, Hold makes 3 holders:
    // the destructor releases one, the refs the others.
    anchor.ownedByRefs = false;
    anchor.Die();
    anchor.Hold();  // For the asset's destructor to release.
    delete anchor.object;
  }
}

ObjectStore::~ObjectStore() {
  // Refs may outlive the store; they test as destroyed from here on.
  for (const auto& [address, object] : live_) detail::AnchorOf(*object)->Die();
}

void ObjectStore::Schedule(Ref<EngineObject> object, float delay) {
  appointments_.push_back({std::move(object), Time::ExactNow() + (delay > 0 ? delay : 0)});
}

void ObjectStore::End(SceneObject& object) {
  if (std::exchange(object.dying_, true)) return;
  Transform& transform = *object.GetTransform();
  Lifecycle::RefreshActivity(std::array{&transform});
  // Taken before Dismantle unlinks the transform; as a ref it tests false if the parent has died
  // meanwhile.
  const Ref<Transform> parent = transform.Parent();
  Dismantle(object);
  if (parent) Lifecycle::Notify(*parent, Notice::ChildrenChanged);
}

void ObjectStore::Dismantle(SceneObject& object) {
  // Siblings stay live until each has had its OnDestroy.
  for (Behaviour* behaviour : std::vector(object.behaviours_)) Lifecycle::End(*behaviour);

  Transform& transform = *object.GetTransform();
  while (!transform.Children().empty()) {
    Transform& child = *transform.Children().front();
    SceneObject& childObject = *child.GetSceneObject();
    // A child that is already dying has destroyed us from one of its callbacks, and will finish.
    std::exchange(childObject.dying_, true) ? child.Unlink() : Dismantle(childObject);
  }
  transform.Unlink();
  object.behaviours_.clear();
  // Emptied first, so that an End under way for one of these components finds nothing to erase and
  // does not bury it twice.
  for (Component* component : std::exchange(object.components_, {})) Bury(*component);
  Bury(object);
}

void ObjectStore::End(Component& component) {
  SceneObject& object = *component.GetSceneObject();
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
    if (!Lifecycle::End(*behaviour)) return;
    std::erase(object.behaviours_, behaviour);
  }
  // Its callbacks may have destroyed the whole object, and it with it.
  if (std::erase(object.components_, &component) > 0) Bury(component);
}

void ObjectStore::Bury(EngineObject& object) {
  detail::AnchorOf(object)->Die();
  // Works once per object: a second extract would give an empty node, which has no `mapped`.
  dead_.push_back(std::move(live_.extract(&object).mapped()));
}

void ObjectStore::Collect() {
  // By position, since a destruction may ask for more.
  for (std::size_t at = 0; at < appointments_.size(); ++at) {
    if (Time::HasPassed(appointments_[at].time)) {
      // Moved out before the call, since a callback may schedule more and reallocate the list.
      DestroyImmediate(std::exchange(appointments_[at].object, nullptr));
    }
  }
  std::erase_if(appointments_, [](const Appointment& next) { return !next.object; });
  while (!dead_.empty()) std::exchange(dead_, {});
}

}  // namespace platform
