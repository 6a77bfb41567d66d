#pragma once

#include <memory>
#include <optional>

#include "platform/picture/picture.h"

namespace platform {

enum class CameraPermission { Unanswered, Granted, Refused };

struct CameraFrame {
  Picture picture;
  /// How far the picture must be turned clockwise to stand upright: 0, 90, 180 or 270 degrees.
  int rotationAngle = 0;
};

/// A camera that runs until this is destroyed. All its frames have one size.
class CameraStream {
 public:
  virtual ~CameraStream() = default;

  /// The newest frame, if one has come since the last call.
  virtual std::optional<CameraFrame> TakeFrame() = 0;
  /// True once no more frames can come, as when the camera is unplugged.
  virtual bool HasEnded() const = 0;
};

/// The host puts one in place as a Service. Frame thread only.
class CameraBackend {
 public:
  virtual ~CameraBackend() = default;

  /// Asks the user, unless there is an answer already, and returns at once.
  virtual void RequestPermission() = 0;
  virtual CameraPermission Permission() const = 0;

  /// Starts the camera at the size nearest to this one. Null when there is no camera.
  virtual std::unique_ptr<CameraStream> Open(int width, int height) = 0;
};

}  // namespace platform
