/*
 * Creates scene objects with their transform, adds components and keeps the activity state. Each
 * object caches whether it is active in the hierarchy, worked out from its own switch and its
 * parent's cached state, so parents have to be updated before children. The scene is stored at the
 * root transform only, and the object store adopts objects and components before they are used.
 */
#include "platform/scene/scene_object.h"

#include "platform/base/console.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/object_store.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scenes.h"

namespace platform {

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
  type.Base<SceneMember>()
      .Field("tag", &SceneObject::tag)
      .Field("hideFlags", &SceneObject::hideFlags)
      .Setting("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive)
      .Method("SetActive", &SceneObject::SetActive);
}

Ref<SceneObject> SceneObject::Create(std::string name, TransformKind kind) {
  return &CreateIn(Scenes::Active(), nullptr, std::move(name), kind);
}

SceneObject& SceneObject::CreateIn(Scene& scene, Transform* parent, std::string name,
                                   TransformKind kind) {
  TypeOf<SceneObject>();
  TypeOf<RectTransform>();
  ObjectStore& store = Service<ObjectStore>::Get();
  auto& object = store.Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
  auto& transform = store.Adopt(
      std::unique_ptr<Transform>(kind == TransformKind::Rect ? new RectTransform : new Transform));
  object.sceneObject_ = transform.sceneObject_ = &object;
  object.transform_ = transform.transform_ = &transform;
  // The transform has to be the first component, as Components() promises.
  object.components_.push_back(&transform);
  // Linking comes before UpdateActivity, which looks at the parent or, for a root, at the scene.
  transform.Link(parent, scene);
  object.UpdateActivity();
  return object;
}

void SceneObject::SetActive(bool active) {
  // Setting the same value again does nothing, so no callbacks run twice.
  if (std::exchange(activeSelf_, active) == active) return;
  Transform& transform = *GetTransform();
  Lifecycle::RefreshActivity(std::array{&transform});
  if (transform.parent_) Lifecycle::Notify(*transform.parent_, Notice::ChildChanged);
}

bool SceneObject::UpdateActivity() {
  const Transform* parent = GetTransform()->parent_;
  // A child with its switch on below an inactive parent gives false. A root in a scene of the
  // Stage role is inactive whatever its switch says.
  const bool active = activeSelf_ && !dying_ &&
                      (parent ? parent->GetSceneObject()->activeInHierarchy_
                              : GetScene().GetRole() != Scene::Role::Stage);
  return std::exchange(activeInHierarchy_, active) != active;
}

Scene& SceneObject::GetScene() const {
  Scene* scene = GetTransform()->Root()->scene_;
  return scene ? *scene : Scenes::Active();
}

void SceneObject::KeepAcrossLoads() {
  Transform& root = *GetTransform()->Root();
  // A tree in another scene than the active one stays where it is.
  if (root.scene_ == &Scenes::Active()) root.Link(nullptr, Scenes::Persistent());
}

Ref<Component> SceneObject::AddComponent(const Type& type) {
  return Attach(Value(type).ReleaseAs<Component>());
}

Ref<Component> SceneObject::Attach(std::unique_ptr<Component> component) {
  // Set before the component is adopted and refreshed, so that its callbacks can already reach the
  // object and its transform.
  component->sceneObject_ = &*GetSceneObject();
  component->transform_ = GetTransform();
  Component& attached = Service<ObjectStore>::Get().Adopt(std::move(component));
  components_.push_back(&attached);
  if (auto* behaviour = dynamic_cast<Behaviour*>(&attached)) {
    // Listed before the refresh, whose callbacks may look at this object or add further
    // components.
    behaviours_.push_back(behaviour);
    Lifecycle::Refresh(*behaviour);
  }
  return &attached;
}

int SceneObject::Deliver(std::string_view method, std::span<const Instance> arguments) {
  int receivers = 0;
  // Walks a list of references of its own, because a receiver may add or destroy components. One
  // destroyed on the way tests false and is skipped.
  for (const Ref<Component>& component : GetComponents<Component>()) {
    const Method* found = component ? component->GetType().FindMethod(method, arguments) : nullptr;
    if (!found) continue;
    // Counted before the call, so a receiver that fails counts too, and the ones after it are
    // still called.
    ++receivers;
    RunGuarded([&] { found->Invoke(Instance::Of(*component), arguments); });
  }
  return receivers;
}

}  // namespace platform
