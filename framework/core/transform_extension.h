#pragma once

#include <string>
#include <string_view>

#include "framework/core/transform_data.h"

namespace ZAvedureve::TransformExtension {

/// The scene objects of the direct children, the last one first.
void DestroyChildren(const platform::Ref<platform::Transform>& transform);
void DestroyChildrenImmediate(const platform::Ref<platform::Transform>& transform);

/// A child of that name or path, else the first that this search finds under a child; or null.
platform::Ref<platform::Transform> FindChildDeep(
    const platform::Ref<platform::Transform>& transform, std::string_view name);
/// The first descendant with that tag, depth first; or null.
platform::Ref<platform::Transform> FindChildTag(const platform::Ref<platform::Transform>& transform,
                                                std::string_view tag);

/// Both also set the local scale to one.
void ResetWorld(const platform::Ref<platform::Transform>& transform);
void ResetLocal(const platform::Ref<platform::Transform>& transform);

/// Takes over the parent, the sibling index and the local pose.
void CopyFrom(const platform::Ref<platform::Transform>& destination,
              const platform::Ref<platform::Transform>& source);

/// Whether `parent` is above `child`. No parent at all is above every transform.
bool IsParent(const platform::Ref<platform::Transform>& child,
              const platform::Ref<platform::Transform>& parent);

/// "UI/Panel/Button".
std::string Path(const platform::Ref<platform::Transform>& transform);
/// "[Main] UI/Panel/Button".
std::string PathAndScene(const platform::Ref<platform::Transform>& transform);
/// "0.UI/2.Panel/1.Button".
std::string PathAndSibiling(const platform::Ref<platform::Transform>& transform);

inline TransformData GetTransformData(const platform::Ref<platform::Transform>& transform) {
  return TransformData(transform);
}

}  // namespace ZAvedureve::TransformExtension
