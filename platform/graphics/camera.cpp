#include "platform/graphics/camera.h"

#include "platform/scene/scenes.h"

namespace platform {

void Camera::Describe(TypeBuilder<Camera>& type) {
  type.Base<Behaviour>()
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographic", &Camera::orthographic)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("clears", &Camera::clears)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("target", &Camera::target);
}

Ref<Camera> Camera::Main() {
  for (const Ref<Camera>& camera : Scenes::FindAll<Camera>()) {
    if (camera->IsRunning() && camera->GetSceneObject()->tag == "main") return camera;
  }
  return nullptr;
}

}  // namespace platform
