/*
 * Flattens the running canvases into one back-to-front list of visible graphics, each with the
 * clip, alpha and pointer blocking it inherits. Refresh rebuilds that list when the scene revision
 * has moved on. AddCanvases walks it forwards to draw and does not refresh it, so Refresh has to
 * come first; GraphicAt refreshes it and walks it backwards to find what is under the pointer.
 */
#include "platform/ui/canvas_set.h"

#include <algorithm>
#include <cmath>

#include "platform/base/scope_exit.h"
#include "platform/graphics/frame_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"

namespace platform {
namespace {

Rect Intersection(const Rect& a, const Rect& b) {
  const Vector2 min = Max(a.Min(), b.Min());
  // Holding the far corner at or beyond `min` gives rectangles that do not overlap a size of zero,
  // never a negative one.
  return Rect::FromCorners(min, Max(min, Min(a.Max(), b.Max())));
}

bool Reaches(const Transform& transform, const Rect& local, const Rect& clip) {
  const Rect bounds = ScreenBounds(transform, local);
  return bounds.x <= clip.Max().x && clip.x <= bounds.Max().x && bounds.y <= clip.Max().y &&
         clip.y <= bounds.Max().y;
}

bool TakesPointer(const Canvas& canvas) {
  const Ref<Camera> camera = canvas.DrawingCamera();
  // The point is on the screen, so a canvas drawn into a camera's target is out of its reach.
  return !camera || (camera->IsRunning() && !camera->target);
}

bool PassesFilters(const Graphic& graphic, Vector2 point, const Ref<Camera>& camera) {
  return std::ranges::all_of(graphic.GetComponentsInParent<HitFilter>(), [&](const auto& filter) {
    return !filter || filter->IsRaycastLocationValid(point, camera);
  });
}

/// An upright graphic starts on a pixel's corner, or its text and hairlines would blur.
Matrix4x4 ToPixels(const Graphic& graphic) {
  Matrix4x4 matrix = graphic.GetTransform()->LocalToWorld();
  // Not upright: a turn or skew in the plane leaves the graphic where it lies.
  if (matrix(0, 1) != 0 || matrix(1, 0) != 0) return matrix;
  // The upper left corner. At x = 10.5 the graphic moves by round(10.52) - 10.5 = 0.5, and a
  // corner at 10.4999 goes to 11 as well.
  const Vector3 corner = matrix.MultiplyPoint(WithZ(graphic.GetRect().PointAt({0, 1})));
  // Halves are common, and the bias keeps rounding errors from sending them either way.
  for (const int axis : {0, 1}) matrix(axis, 3) += std::round(corner[axis] + 0.02f) - corner[axis];
  return matrix;
}

}  // namespace

CanvasSet::CanvasSet() { FrameRenderer::Current().SetCanvasSource(this); }

// The renderer must not keep a pointer to a source that is gone.
CanvasSet::~CanvasSet() { FrameRenderer::Current().SetCanvasSource(nullptr); }

CanvasSet& CanvasSet::Current() { return Engine::State<CanvasSet>(); }

Ref<Graphic> CanvasSet::GraphicAt(Vector2 point) {
  Refresh();
  for (std::size_t at = shown_.size(); at-- > 0;) {
    const auto& [graphic, around] = shown_[at];
    // The filters come last, since they mean a search through the parents and matter only for a
    // graphic under the point.
    if (graphic && graphic->catchesPointer && around.blocksPointer && around.clip.Contains(point) &&
        TakesPointer(*around.canvas) && ContainsScreenPoint(*graphic->GetRectTransform(), point) &&
        PassesFilters(*graphic, point, around.canvas->DrawingCamera())) {
      return graphic;
    }
  }
  return nullptr;
}

bool CanvasSet::Refresh() {
  // A mesh modifier may have a camera render.
  if (std::exchange(refreshing_, true)) return false;
  const ScopeExit finish([this] { refreshing_ = false; });

  // An index stays valid if the vector grows during the loop; an iterator might not.
  for (std::size_t at = 0; at < canvases_.size(); ++at) canvases_[at]->FitSurface();
  // Layout builds on the fitted sizes, and the revision is read after both, so that their changes
  // are in the list.
  Layout::RebuildNow();
  // The revision is stored before the list is built, so a change that a modifier makes below
  // leaves it out of date. It starts empty, which makes the first call build.
  if (std::exchange(revision_, SceneRevision::Current()) == SceneRevision::Current()) return false;

  FindShown();
  // Only now, since modifiers may change the hierarchy. What they change is found next time.
  for (const auto& [graphic, around] : shown_) {
    if (graphic && around.canvas->IsLive()) graphic->UpdateMesh(around.canvas->Scale());
  }
  // The readers of the list use the canvas pointer untested, so entries whose canvas a modifier
  // has ended must go.
  std::erase_if(shown_, [](const Shown& shown) { return !shown.surroundings.canvas->IsLive(); });
  return true;
}

void CanvasSet::AddCanvases(const Camera* camera, DrawList& list) {
  for (const auto& [graphic, around] : shown_) {
    // A null camera asks for the overlays, whose DrawingCamera() is null.
    if (!graphic || around.canvas->DrawingCamera().Get() != camera) continue;
    const Color tint = graphic->Tint() * Color{1, 1, 1, around.alpha};
    // Written this way round, the test also skips an alpha that is NaN.
    if (!(tint.a > 0)) continue;

    Brush brush{graphic->GetTexture(), graphic->GetMaterial()};
    if (around.clip != around.canvas->Surface()) brush.clip = around.clip;
    const Matrix4x4 toPixels = ToPixels(*graphic);
    const bool isTinted = tint != Color::White();
    const MeshBuilder& mesh = graphic->GetMesh();
    // Only the list's vertices are moved and tinted; the graphic's mesh stays in its own units for
    // the next frame.
    for (Vertex& vertex : list.Add(brush, mesh.Vertices(), mesh.Triangles())) {
      vertex.position = toPixels.MultiplyPoint(vertex.position);
      if (isTinted) vertex.color = ToColor32(ToColor(vertex.color) * tint);
    }
  }
}

void CanvasSet::FindShown() {
  std::vector<Canvas*> backToFront;
  for (const Ref<Canvas>& canvas : canvases_) {
    // A nested canvas gets no walk of its own: its graphics are found in that of the outermost
    // one.
    if (canvas->IsOutermost()) backToFront.push_back(canvas.Get());
  }
  // False sorts before true, so an overlay of order 0 still lies over a camera's canvas of order
  // 5. Stability keeps equals in the order in which they were enabled.
  std::ranges::stable_sort(backToFront, {}, [](const Canvas* canvas) {
    return std::pair(!canvas->DrawingCamera(), canvas->SortingOrder());
  });

  shown_.clear();
  for (Canvas* canvas : backToFront)
    FindShown(*canvas->GetTransform(), {canvas, canvas->Surface()});
}

// The surroundings come by value, so what a group or mask changes reaches its descendants but not
// its siblings. An object is listed before its children, which puts them in front.
void CanvasSet::FindShown(const Transform& transform, Surroundings surroundings) {
  if (const CanvasGroup* group = Running<CanvasGroup>::On(transform)) {
    // Groups add up: 0.5 within 0.5 gives 0.25, and below one that lets the pointer through, no
    // other can block it again.
    surroundings.alpha *= Clamp01(group->Alpha());
    surroundings.blocksPointer &= group->BlocksPointer();
  }
  Rect& clip = surroundings.clip;
  if (const Mask* mask = Running<Mask>::On(transform)) {
    clip = Intersection(clip, ScreenBounds(transform, mask->GetRect()));
    // Nothing below can show, so the whole branch is left out.
    if (clip.width <= 0 || clip.height <= 0) return;
  }
  Graphic* const graphic = transform.AsRect() ? Running<Graphic>::On(transform) : nullptr;
  if (graphic && Reaches(transform, graphic->Extent(), clip)) {
    shown_.push_back({graphic, surroundings});
  }

  // The rows of a long list are not even entered unless they are near: nothing in a row is taken to
  // stick out of it by more than the size of the view.
  const bool isList = Running<HorizontalOrVerticalLayoutGroup>::On(transform) != nullptr;
  // A clip from 100 to 300 grows by its own 200 at either end, so rows between -100 and 500 are
  // entered.
  const Rect near = Grown(clip, clip.Size());
  for (const Transform* child : transform.Children()) {
    if (isList && child->AsRect() && !Reaches(*child, child->AsRect()->GetRect(), near)) continue;
    if (child->GetSceneObject()->IsActiveSelf()) FindShown(*child, surroundings);
  }
}

}  // namespace platform
