/*
 * Does the walk behind all component look-ups: a visitor sees the components of one object, then
 * those of its children or parents, until it answers true.
 */
#include "platform/scene/scene_member.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

namespace platform {

void SceneMember::Describe(TypeBuilder<SceneMember>& type) { type.Base<EngineObject>(); }

bool SceneMember::Visit(Reach reach, Inactive inactive,
                        const std::function<bool(Component&)>& visitor) const {
  const bool counts = inactive == Inactive::Include || sceneObject_->IsActiveInHierarchy();
  const auto matches = [&](Component* component) { return visitor(*component); };
  if (counts && std::ranges::any_of(sceneObject_->Components(), matches)) return true;

  const auto visitNext = [&](const SceneMember* next) {
    return next && next->Visit(reach, inactive, visitor);
  };
  switch (reach) {
    case Reach::Self: break;
    // An inactive object ends the search downwards, since all below it is inactive too; upwards
    // the search goes on, as a parent may be active.
    case Reach::Children: return counts && std::ranges::any_of(transform_->Children(), visitNext);
    case Reach::Parents: return visitNext(transform_->Parent().Get());
  }
  return false;
}

}  // namespace platform
