/*
 * Turns a camera's settings and transform into a projection, and keeps the renderer's list of
 * running cameras. Enabling appends to that list and disabling erases from it, so it stays in the
 * order of enabling, which Main relies on to pick the first.
 */
#include "platform/graphics/camera.h"

#include "platform/graphics/frame_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/screen.h"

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
      .Field("drawsMeshes", &Camera::drawsMeshes)
      .Field("target", &Camera::target);
}

Ref<Camera> Camera::Main() {
  for (Camera* camera : FrameRenderer::Current().cameras_) {
    if (camera->GetSceneObject()->tag == "main") return camera;
  }
  return nullptr;
}

Vector2Int Camera::SurfaceSize() const { return target ? target->Size() : Screen::Size(); }

Matrix4x4 Camera::WorldToClip() const {
  const Vector2Int size = SurfaceSize();
  // The height counts as at least 1, so a surface without height does not divide by zero.
  const float aspect = static_cast<float>(size.x) / static_cast<float>(std::max(size.y, 1));
  // With a size of 5 on 1920 by 1080 pixels, the view reaches 5 units up and about 8.9 to each
  // side.
  const Vector2 half{orthographicSize * aspect, orthographicSize};
  const Matrix4x4 lens =
      orthographic
          ? Matrix4x4::Orthographic({-half.x, -half.y, nearClip}, {half.x, half.y, farClip})
          : Matrix4x4::Perspective(fieldOfView, aspect, nearClip, farClip);
  // The view is the inverse of the camera's pose: an unturned camera at z = -10 moves the origin
  // to z = 10. The unit scale keeps the transform's own scale out of the picture.
  const Quaternion turnBack = GetTransform()->Rotation().Inverse();
  return lens *
         Matrix4x4::FromPose(turnBack * -GetTransform()->Position(), turnBack, Vector3::One());
}

void Camera::Render() { FrameRenderer::Current().RenderNow(*this); }

void Camera::OnEnable() { FrameRenderer::Current().cameras_.push_back(this); }

void Camera::OnDisable() { std::erase(FrameRenderer::Current().cameras_, this); }

}  // namespace platform
