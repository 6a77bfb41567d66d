#pragma once

#include <memory>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/fiber.h"
#include "platform/device/camera_backend.h"
#include "platform/graphics/texture.h"

namespace platform {

/// Shows what the camera sees. It is one clear pixel until the first frame has come, and from then
/// on has the frames' size. Destroying it stops the camera. Frame thread only.
class CameraTexture final : public Texture2D {
 public:
  /// Ends when the user has answered.
  static Fiber RequestPermission();

  /// The camera may give another size. Raises ArgumentError unless both sides are positive.
  CameraTexture(int requestedWidth, int requestedHeight);

  /// Without a camera or without permission nothing happens, and no frame ever comes.
  void Play();
  /// The last frame stays.
  void Stop();
  bool IsPlaying() const { return stream_ != nullptr; }

  /// Whether a new camera frame was taken in at the start of the engine's current frame.
  bool HasNewFrame() const { return hasNewFrame_; }
  /// How far the picture must be turned clockwise to stand upright, in degrees.
  int RotationAngle() const { return rotationAngle_; }

  /// The current frame, row by row from the bottom. The second form reuses the vector's memory.
  std::vector<Color32> CopyPixels() const { return {Pixels().begin(), Pixels().end()}; }
  void CopyPixels(std::vector<Color32>& into) const {
    into.assign(Pixels().begin(), Pixels().end());
  }

 private:
  void TakeInFrame();

  Vector2Int requestedSize_;
  std::unique_ptr<CameraStream> stream_;
  ScopedSubscription frameStart_;
  int rotationAngle_ = 0;
  bool hasNewFrame_ = false;
};

}  // namespace platform
