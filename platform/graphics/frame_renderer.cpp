/*
 * Builds a draw list for each view and draws it only if it differs from the last one. On each
 * frame the canvases are refreshed first, then TakeChanges brings views_ up to date, then cameras
 * with a target are drawn, and the screen comes last. The lists are built in scratch_, which is
 * swapped with the remembered list when it is drawn and emptied afterwards, so no two lists can be
 * under construction at once.
 */
#include "platform/graphics/frame_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/console.h"
#include "platform/graphics/render_device.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/screen.h"

namespace platform {
namespace {

// The target is marked even without a device.
void DrawInto(RenderTarget& target, const DrawList& list) {
  if (RenderDevice* device = Service<RenderDevice>::Find()) device->Draw(list, target);
  target.MarkChanged();
}

}  // namespace

// A target that is no longer live becomes null, so its camera counts as one of the screen's.
FrameRenderer::View FrameRenderer::View::Of(Camera& camera) {
  return {&camera, camera.target ? camera.target : nullptr, camera.WorldToClip(),
          camera.clears ? std::optional(camera.backgroundColor) : std::nullopt};
}

// onDraw_ is declared last and so is destroyed first, before the state that DrawFrame uses.
FrameRenderer::FrameRenderer()
    : onDraw_(Engine::Current().onDraw.Subscribe([this] { DrawFrame(); })) {}

FrameRenderer& FrameRenderer::Current() { return Engine::State<FrameRenderer>(); }

void FrameRenderer::SetCanvasSource(CanvasSource* source) {
  canvases_ = source;
  // Needed for null too: there is then no source whose Refresh could report the change.
  changed_ = true;
}

// The order matters: RefreshCanvases may set changed_, which TakeChanges reads and clears, and the
// loop needs the views that TakeChanges stores. Lists for targets are built on every frame,
// whatever `changed` says.
void FrameRenderer::DrawFrame() {
  RefreshCanvases();
  const bool changed = TakeChanges();
  for (const View& view : views_) {
    if (view.target) DrawIntoTarget(view);
  }
  if (changed || shown_.IsOutdated()) DrawScreen();
}

void FrameRenderer::RefreshCanvases() {
  if (canvases_ && canvases_->Refresh()) changed_ = true;
}

// Compares and stores in one step. `|=` evaluates its right side even when a change is already
// known; with `||` the skipped values would stay old and report the same change again on the next
// frame.
bool FrameRenderer::TakeChanges() {
  bool changed = std::exchange(changed_, false);
  changed |= std::exchange(sceneRevision_, SceneRevision::Current()) != SceneRevision::Current();
  views_.resize(cameras_.size());
  for (std::size_t at = 0; at < cameras_.size(); ++at) {
    const View view = View::Of(*cameras_[at]);
    changed |= std::exchange(views_[at], view) != view;
  }
  // Nothing announces a change to a mesh: only the finished list can tell.
  return changed || !renderers_.empty();
}

void FrameRenderer::DrawScreen() {
  scratch_.Reset(Screen::Size(), Color::Black());
  for (const View& view : views_) {
    if (view.target) continue;
    // Starting over drops what earlier cameras added, so the last camera with a background hides
    // those before it. One without a background draws on top of them.
    if (view.background) scratch_.Reset(Screen::Size(), view.background);
    AddView(view, scratch_);
  }
  if (canvases_) canvases_->AddCanvases(nullptr, scratch_);

  // shown_ is replaced even without a device, so ScreenList stays current.
  if (scratch_ != shown_) {
    std::swap(scratch_, shown_);
    if (RenderDevice* device = Service<RenderDevice>::Find()) device->Present(shown_);
  }
  scratch_.Reset({});  // Lets go of the textures.
}

// Draws again if the camera has a new target, if something else has changed the target since, or
// if the list differs.
void FrameRenderer::DrawIntoTarget(const View& view) {
  scratch_.Reset(view.target->Size(), view.background);
  AddView(view, scratch_);
  // Without a background, drawing the same again would thicken whatever is translucent.
  Camera::Drawing& last = view.camera->lastDrawing_;
  if (view.target != last.target || view.target->Revision() != last.revision ||
      scratch_ != last.list) {
    DrawInto(*view.target, scratch_);
    last.target = view.target;
    // Read after DrawInto, which marks the target itself; an earlier value would make the next
    // frame draw again.
    last.revision = view.target->Revision();
    std::swap(scratch_, last.list);
  }
  scratch_.Reset({});
}

// Draws one camera outside the frame, and does nothing for a camera without a target. A change
// found by RefreshCanvases stays in changed_ for the next frame.
void FrameRenderer::RenderNow(Camera& camera) {
  const Ref<Camera> stillThere = &camera;
  RefreshCanvases();
  // The Ref is tested before `camera` is touched, in case refreshing the canvases destroyed it.
  if (stillThere && camera.target) DrawIntoTarget(View::Of(camera));
}

void FrameRenderer::AddView(const View& view, DrawList& list) {
  if (view.camera->drawsMeshes) AddMeshes(view, list);
  // AddMeshes leaves the list on the camera's matrix with depth testing. The second call keeps the
  // canvases' settings from reaching whatever is added next.
  list.UsePixels();
  if (canvases_) canvases_->AddCanvases(view.camera.Get(), list);
  list.UsePixels();
}

// Sorts by distance along the view direction, the farthest first, so that translucent meshes blend
// over those behind them. Distances of 2 and 9 are stored as -2 and -9, which puts 9 first. Equal
// distances keep the order of renderers_.
void FrameRenderer::AddMeshes(const View& view, DrawList& list) {
  const Transform& eye = *view.camera->GetTransform();
  farToNear_.clear();
  for (std::size_t at = 0; at < renderers_.size(); ++at) {
    const Vector3 offset = renderers_[at]->GetTransform()->Position() - eye.Position();
    const float distance = Dot(offset, eye.Rotation() * Vector3{0, 0, 1});
    // NaN has no place in an order, and the sort requires one.
    if (!std::isnan(distance)) farToNear_.emplace_back(-distance, at);
  }
  std::ranges::sort(farToNear_);

  list.Use({view.worldToClip, Depth::Tested});
  for (const auto& entry : farToNear_) {
    RunGuarded([&] { AddMesh(*renderers_[entry.second], list); });
  }
}

void FrameRenderer::AddMesh(MeshRenderer& renderer, DrawList& list) {
  const Ref<MeshFilter> filter = renderer.GetComponent<MeshFilter>();
  if (!filter || !filter->mesh) return;
  const Mesh& mesh = *filter->mesh;
  const Matrix4x4& toWorld = renderer.GetTransform()->LocalToWorld();

  // Resets each vertex, so nothing is left from the previous mesh; positions without a colour or
  // texture coordinate keep the defaults.
  meshVertices_.assign(mesh.positions.size(), {});
  for (std::size_t at = 0; at < meshVertices_.size(); ++at) {
    Vertex& vertex = meshVertices_[at];
    // Vertices are put into world space here because the list's matrix only leads from world to
    // clip space.
    vertex.position = toWorld.MultiplyPoint(mesh.positions[at]);
    if (at < mesh.colors.size()) vertex.color = mesh.colors[at];
    if (at < mesh.textureCoordinates.size()) vertex.uv = mesh.textureCoordinates[at];
  }
  list.Add({.material = renderer.material}, meshVertices_, mesh.triangles);
}

void CopyTexture(const Ref<Texture>& source, const Ref<RenderTarget>& destination,
                 const Ref<Material>& material) {
  // Compares the objects themselves, since the two Refs have different types.
  if (&*source == &*destination) throw ArgumentError("A texture cannot be copied into itself");
  const Vector2Int size = destination->Size();
  DrawList list;
  list.Reset(size, Color::Clear());
  list.AddRectangle({source, material},
                    {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)});
  DrawInto(*destination, list);
}

}  // namespace platform
