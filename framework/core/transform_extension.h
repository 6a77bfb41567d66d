#pragma once

#include <string>
#include <string_view>

#include "framework/core/transform_data.h"

namespace ZAvedureve::TransformExtension {

using platform::Ref;
using platform::Transform;

/// The scene objects of the direct children, the last one first.
void DestroyChildren(const Ref<Transform>& transform);
void DestroyChildrenImmediate(const Ref<Transform>& transform);

/// A child of that name or path, else the first that this search finds under a child; or null.
Ref<Transform> FindChildDeep(const Ref<Transform>& transform, std::string_view name);
/// The first descendant with that tag, depth first; or null.
Ref<Transform> FindChildTag(const Ref<Transform>& transform, std::string_view tag);

/// Both also set the local scale to one.
void ResetWorld(const Ref<Transform>& transform);
void ResetLocal(const Ref<Transform>& transform);

/// Takes over the parent, the sibling index and the local pose.
void CopyFrom(const Ref<Transform>& destination, const Ref<Transform>& source);

/// Whether `parent` is above `child`. No parent at all is above every transform.
bool IsParent(const Ref<Transform>& child, const Ref<Transform>& parent);

/// "UI/Panel/Button".
std::string Path(const Ref<Transform>& transform);
/// "[Main] UI/Panel/Button".
std::string PathAndScene(const Ref<Transform>& transform);
/// "0.UI/2.Panel/1.Button".
std::string PathAndSibiling(const Ref<Transform>& transform);

inline TransformData GetTransformData(const Ref<Transform>& transform) {
  return TransformData(transform);
}

}  // namespace ZAvedureve::TransformExtension
