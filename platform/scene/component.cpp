/*
 * Reads and sets the name of the owning scene object, so its components share one name and have
 * none before they join.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene_object.h"

namespace platform {

void Component::Describe(TypeBuilder<Component>& type) {
  type.Base<SceneMember>()
      .Method("OnValidate", &Component::OnValidate)
      .Method("OnReset", &Component::OnReset);
}

const std::string& Component::Name() const { return GetSceneObject()->Name(); }

void Component::SetName(std::string name) { GetSceneObject()->SetName(std::move(name)); }

}  // namespace platform
