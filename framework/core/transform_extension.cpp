#include "framework/core/transform_extension.h"

#include <ranges>

#include "framework/core/collection_pool.h"
#include "platform/base/format.h"
#include "platform/scene/scenes.h"

namespace ZAvedureve::TransformExtension {

using platform::Destroy;
using platform::Format;
using platform::Quaternion;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

namespace {

std::string JoinLevels(const Ref<Transform>& transform, auto textOf) {
  const Ref<Transform> parent = transform->Parent();
  return (parent ? JoinLevels(parent, textOf) + "/" : "") + textOf(*transform);
}

}  // namespace

void DestroyChildren(const Ref<Transform>& transform) {
  for (const Transform* child : transform->Children() | std::views::reverse) {
    Destroy(child->GetSceneObject());
  }
}

void DestroyChildrenImmediate(const Ref<Transform>& transform) {
  // A copy, since one child's callbacks may destroy another.
  const auto children = ListPool<Ref<Transform>>::Take(transform->Children());
  for (const Ref<Transform>& child : children | std::views::reverse) {
    if (child) DestroyImmediate(child->GetSceneObject());
  }
}

Ref<Transform> FindChildDeep(const Ref<Transform>& transform, std::string_view name) {
  if (Ref<Transform> found = transform->Find(name)) return found;
  for (Transform* child : transform->Children()) {
    if (Ref<Transform> found = FindChildDeep(child, name)) return found;
  }
  return nullptr;
}

Ref<Transform> FindChildTag(const Ref<Transform>& transform, std::string_view tag) {
  for (Transform* child : transform->Children()) {
    if (child->GetSceneObject()->tag == tag) return child;
    if (Ref<Transform> found = FindChildTag(child, tag)) return found;
  }
  return nullptr;
}

void ResetWorld(const Ref<Transform>& transform) {
  transform->SetPositionAndRotation(Vector3::Zero(), Quaternion::Identity());
  transform->SetLocalScale(Vector3::One());
}

void ResetLocal(const Ref<Transform>& transform) { TransformData().CopyTo(transform); }

void CopyFrom(const Ref<Transform>& destination, const Ref<Transform>& source) {
  destination->SetParent(source->Parent());
  destination->SetSiblingIndex(source->SiblingIndex());
  TransformData(source).CopyTo(destination);
}

bool IsParent(const Ref<Transform>& child, const Ref<Transform>& parent) {
  Ref<Transform> above = child->Parent();
  while (above && above != parent) above = above->Parent();
  return above.Get() == parent.Get();
}

std::string Path(const Ref<Transform>& transform) {
  return JoinLevels(transform, [](const Transform& level) { return level.Name(); });
}

std::string PathAndScene(const Ref<Transform>& transform) {
  return Format("[{0}] {1}", transform->GetSceneObject()->GetScene().Name(), Path(transform));
}

std::string PathAndSibiling(const Ref<Transform>& transform) {
  return JoinLevels(transform, [](const Transform& level) {
    return Format("{0}.{1}", level.SiblingIndex(), level.Name());
  });
}

}  // namespace ZAvedureve::TransformExtension
