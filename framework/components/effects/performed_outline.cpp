#include "framework/components/effects/performed_outline.h"

#include "framework/core/texture_extensions.h"
#include "framework/core/transform_extension.h"
#include "framework/runtime/inspector_marks.h"
#include "platform/base/numeric.h"
#include "platform/base/scope_exit.h"
#include "platform/graphics/frame_renderer.h"
#include "platform/scene/clone.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/geometry.h"

namespace ZAvedureve {

using platform::Camera;
using platform::Canvas;
using platform::DestroyImmediate;
using platform::Fiber;
using platform::Inactive;
using platform::MakeAsset;
using platform::Mesh;
using platform::MeshBuilder;
using platform::NextFrame;
using platform::NotImplementedError;
using platform::Ref;
using platform::RenderMode;
using platform::RenderTarget;
using platform::SceneObject;
using platform::ScopeExit;
using platform::Shader;
using platform::Texture2D;
using platform::ToVector2;
using platform::TransformKind;
using platform::Transient;
using platform::Truncate;
using platform::TypeBuilder;
using platform::Vector2;
using platform::Vector3;

namespace {

Ref<Camera> NewOffScreenCamera(Ref<RenderTarget> target) {
  Ref<Camera> camera = SceneObject::Create("cacheRenderCamera")->AddComponent<Camera>();
  camera->clears = false;
  camera->orthographic = true;
  camera->drawsMeshes = false;
  camera->target = std::move(target);
  // It never clears, so it must draw only the once that it is asked to.
  camera->SetEnabled(false);
  return camera;
}

}  // namespace

void PerformedOutline::Describe(TypeBuilder<PerformedOutline>& type) {
  using Self = PerformedOutline;
  type.Base<SBehaviour>()
      .Field("mat", &Self::mat)
      .Field("color", &Self::color)
      .Field("tex", &Self::tex, Transient())
      .Field("stroke", &Self::stroke)
      .Method("Make", &Self::Make, ButtonAttribute("", "Make"))
      .Method("MakeAndRelease", &Self::MakeAndRelease, ButtonAttribute("", "MakeAndRelease"));
}

void PerformedOutline::ModifyMesh(MeshBuilder&) {
  if (!making_.IsRunning()) making_ = StartFiber(MakeOverTwoFrames());
}

void PerformedOutline::ModifyMesh(Mesh&) {
  throw NotImplementedError("PerformedOutline works on a mesh builder, not on a mesh");
}

void PerformedOutline::Make() {
  Release();
  const Vector3 size = RelativeBounds(*rectTransform()).Size();
  const auto widened = [this](float length) { return Truncate(stroke + double{length}); };
  tempTex_ = MakeAsset<RenderTarget>(widened(size.x), widened(size.y));
  cCamera_ = NewOffScreenCamera(tempTex_);
  cCanvas_ = SceneObject::Create("cacheRenderCanvas", TransformKind::Rect)->AddComponent<Canvas>();
  cCanvas_->SetRenderMode(RenderMode::ScreenCamera);
  cCanvas_->SetCamera(cCamera_);

  tempGo_ = Clone(GetSceneObject(), cCanvas_->GetTransform());
  TransformExtension::ResetLocal(tempGo_->GetTransform());
  // Or the copy would start makes of its own.
  for (const auto& copy : tempGo_->GetComponentsInChildren<PerformedOutline>(Inactive::Include)) {
    DestroyImmediate(copy);
  }
}

void PerformedOutline::MakeAndRelease() {
  const ScopeExit release([this] { Release(); });
  cCamera_->Render();

  const auto thickened = MakeAsset<RenderTarget>(tempTex_->Width(), tempTex_->Height());
  const Vector2 thickness = ToVector2({stroke, stroke}) / ToVector2(tempTex_->Size());
  mat->SetColor(Shader::PropertyId("_ThickColor"), color);
  mat->SetFloat(Shader::PropertyId("_ThickX"), thickness.x);
  mat->SetFloat(Shader::PropertyId("_ThickY"), thickness.y);
  CopyTexture(tempTex_, thickened, mat);

  const Ref<Texture2D> previous = tex;
  tex = RenderTextureExtensions::ToTexture(thickened, previous);
  if (tex != previous) DestroyImmediate(previous);
}

Fiber PerformedOutline::MakeOverTwoFrames() {
  // The make stops halfway when its object is switched off or destroyed.
  const ScopeExit release([this] { Release(); });
  Make();
  co_yield NextFrame();
  MakeAndRelease();
}

void PerformedOutline::Release() {
  DestroyImmediate(std::exchange(tempTex_, nullptr));
  DestroyImmediate(std::exchange(tempGo_, nullptr));
  if (const auto canvas = std::exchange(cCanvas_, nullptr)) {
    DestroyImmediate(canvas->GetSceneObject());
  }
  if (const auto camera = std::exchange(cCamera_, nullptr)) {
    DestroyImmediate(camera->GetSceneObject());
  }
}

}  // namespace ZAvedureve
