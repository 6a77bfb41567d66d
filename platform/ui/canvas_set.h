#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/graphics/canvas_source.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_router.h"

namespace platform {

/// The running canvases: works out what can be seen of them, for the renderer and for the pointer.
/// It hooks itself into the engine when the first canvas is enabled. Frame thread only.
class CanvasSet final : public CanvasSource {
 public:
  CanvasSet();
  ~CanvasSet() override;

  static CanvasSet& Current();

  void Add(Canvas& canvas) { canvases_.emplace_back(&canvas); }
  void Remove(Canvas& canvas) { std::erase(canvases_, Ref<Canvas>(&canvas)); }

  /// The frontmost graphic that catches the pointer at this point of the screen, or null.
  Ref<Graphic> GraphicAt(Vector2 point);

  bool Refresh() override;
  void AddCanvases(const Camera* camera, DrawList& list) override;

 private:
  /// What an object takes over from those above it.
  struct Surroundings {
    Canvas* canvas = nullptr;
    /// In pixels.
    Rect clip;
    float alpha = 1;
    bool blocksPointer = true;
  };

  struct Shown {
    Ref<Graphic> graphic;
    Surroundings surroundings;
  };

  void FindShown();
  void FindShown(const Transform& transform, Surroundings surroundings);

  std::vector<Ref<Canvas>> canvases_;
  /// Back to front, as of `revision_`.
  std::vector<Shown> shown_;
  std::optional<std::uint64_t> revision_;
  bool refreshing_ = false;
  PointerRouter pointer_;
};

}  // namespace platform
