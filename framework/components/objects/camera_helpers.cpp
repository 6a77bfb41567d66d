#include "framework/components/objects/camera_helpers.h"

#include "framework/core/transform_extension.h"
#include "framework/runtime/fiber_helper.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"

namespace ZAvedureve {

using platform::Camera;
using platform::Canvas;
using platform::Destroy;
using platform::Fiber;
using platform::Keep;
using platform::NextFrame;
using platform::Ref;
using platform::RenderMode;
using platform::Transform;
using platform::TypeBuilder;

void CameraDispatcher::Describe(TypeBuilder<CameraDispatcher>& type) {
  type.Base<SBehaviour>()
      .Field("localPosition", &CameraDispatcher::localPosition)
      .Field("localRotation", &CameraDispatcher::localRotation)
      .Field("disableCheck", &CameraDispatcher::disableCheck);
}

void CameraDispatcher::OnFirstFrame() {
  const Ref<Transform>& own = GetTransform();
  originalTransformData_ = TransformExtension::GetTransformData(own);
  originalParent_ = own->Parent() ? own->Parent() : own;
}

void CameraDispatcher::OnDisable() {
  if (!originalParent_ || GetSceneObject()->IsBeingDestroyed()) return;
  // An inactive object runs no fibers of its own.
  FiberHelper::main()->StartFiberMain(FollowNextCamera(this));
}

Fiber CameraDispatcher::FollowNextCamera(Ref<CameraDispatcher> self) {
  co_yield NextFrame();
  if (!self || !self->IsHomeActive()) co_return;
  self->dispatched_ = false;
  self->DispatchTarget();
}

void CameraDispatcher::OnFrame() {
  if (!dispatched_) {
    DispatchTarget();
  } else if (!originalParent_) {
    Destroy(GetSceneObject());
  } else if (disableCheck && !IsHomeActive()) {
    GetTransform()->SetParent(originalParent_);
    originalTransformData_.CopyTo(GetTransform());
    dispatched_ = false;
  }
}

void CameraDispatcher::DispatchTarget() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  Transform& own = *GetTransform();
  own.SetParent(camera->GetTransform(), Keep::LocalPose);
  own.SetLocalPosition(localPosition);
  own.SetLocalEulerAngles(localRotation);
  dispatched_ = true;
}

bool CameraDispatcher::IsHomeActive() const {
  return originalParent_ && originalParent_->GetSceneObject()->IsActiveInHierarchy();
}

void CanvasToMainCamera::Init() {
  const Ref<Canvas> canvas = GetComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::ScreenCamera);
  canvas->SetCamera(Camera::Main());
}

}  // namespace ZAvedureve
