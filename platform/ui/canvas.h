#pragma once

#include "platform/graphics/camera.h"
#include "platform/ui/ui_element.h"

namespace platform {

enum class RenderMode {
  /// Over whatever the cameras have drawn on the screen.
  ScreenOverlay,
  /// By its camera, over that camera's meshes; without a camera, as an overlay.
  ScreenCamera,
};

constexpr auto NamesOf(RenderMode) { return ConsecutiveNames("ScreenOverlay", "ScreenCamera"); }

/// Has the graphics on and below its object drawn, parents before children.
///
/// It sizes, scales and moves its object so that its rectangle covers the screen, or its camera's
/// target, and world coordinates are pixels there. The object's ancestors must not be scaled or
/// turned. Inside another canvas it does nothing.
class Canvas final : public UiElement {
 public:
  static void Describe(TypeBuilder<Canvas>& type);

  RenderMode GetRenderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { ChangeSurface(renderMode_, mode); }
  const Ref<Camera>& GetCamera() const { return camera_; }
  void SetCamera(Ref<Camera> camera) { ChangeSurface(camera_, std::move(camera)); }

  /// It is scaled so that a rectangle of this many units just fits. With an empty one, as at
  /// first, a unit is a pixel.
  Vector2 ReferenceSize() const { return referenceSize_; }
  void SetReferenceSize(Vector2 size) { ChangeSurface(referenceSize_, size); }

  /// A higher one is drawn later; of equals, the one that was enabled later.
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { ChangeSurface(sortingOrder_, order); }

  /// The camera that draws it; null for an overlay.
  Ref<Camera> DrawingCamera() const;
  /// In pixels.
  Rect Surface() const;
  /// Pixels for each unit.
  float Scale() const;

  bool IsOutermost() const;
  /// Follows a change in the size of the surface, as it does in every frame.
  void FitSurface();

 private:
  void OnEnable() override;
  void OnDisable() override;

  template <class T>
  void ChangeSurface(T& setting, T value) {
    if (!Change(setting, std::move(value)) || !IsRunning()) return;
    SceneRevision::Advance();
    FitSurface();
  }

  RenderMode renderMode_ = RenderMode::ScreenOverlay;
  Ref<Camera> camera_;
  Vector2 referenceSize_;
  int sortingOrder_ = 0;
};

}  // namespace platform
