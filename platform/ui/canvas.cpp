/*
 * Fits the canvas's own rectangle to the surface it is drawn on. DrawingCamera decides which
 * surface that is, Scale derives a factor from its size, and FitSurface applies both, though only
 * for an outermost canvas.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/scene/screen.h"
#include "platform/ui/canvas_set.h"
#include "platform/ui/geometry.h"
#include "platform/ui/running.h"

namespace platform {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
  type.Base<UiElement>()
      .Setting("renderMode", &Canvas::GetRenderMode, &Canvas::SetRenderMode)
      .Setting("camera", &Canvas::GetCamera, &Canvas::SetCamera)
      .Setting("referenceSize", &Canvas::ReferenceSize, &Canvas::SetReferenceSize)
      .Setting("sortingOrder", &Canvas::SortingOrder, &Canvas::SetSortingOrder);
}

Ref<Camera> Canvas::DrawingCamera() const {
  return renderMode_ == RenderMode::ScreenCamera && camera_ ? camera_ : nullptr;
}

Rect Canvas::Surface() const {
  const Ref<Camera> camera = DrawingCamera();
  return Rect::FromCorners({}, ToVector2(camera ? camera->SurfaceSize() : Screen::Size()));
}

float Canvas::Scale() const {
  // The smaller ratio lets the whole reference fit: 1920 x 1080 on a surface of 960 x 720 gives
  // min(0.5, 0.67) = 0.5.
  const Vector2 scales = Surface().Size() / referenceSize_;
  const bool isScaled =
      referenceSize_.x > 0 && referenceSize_.y > 0 && scales.x > 0 && scales.y > 0;
  return isScaled ? std::min(scales.x, scales.y) : 1;
}

bool Canvas::IsOutermost() const {
  // Only running canvases count, so disabling an outer one can make this one outermost.
  for (Ref<Transform> above = GetTransform()->Parent(); above; above = above->Parent()) {
    if (Running<Canvas>::On(*above)) return false;
  }
  return true;
}

void Canvas::FitSurface() {
  RectTransform* const transform = GetTransform()->AsRect();
  if (!transform || !IsOutermost()) return;
  const Rect surface = Surface();
  const float scale = Scale();
  transform->SetLocalScale(Vector3::One() * scale);
  transform->SetPosition(WithZ(surface.PointAt(transform->Pivot())));
  // Dividing makes up for the local scale: 960 pixels at 0.5 need a width of 1920 units, and 720
  // pixels a height of 1440.
  for (const Axis axis : kAxes) transform->SetSize(axis, surface.Size()[IndexOf(axis)] / scale);
}

void Canvas::OnEnable() {
  Running<Canvas>::Add(*this);
  CanvasSet::Current().Add(*this);
  FitSurface();
}

void Canvas::OnDisable() {
  Running<Canvas>::Remove(*this);
  CanvasSet::Current().Remove(*this);
}

}  // namespace platform
