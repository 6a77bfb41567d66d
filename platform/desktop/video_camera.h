#pragma once

#include <memory>
#include <optional>

#include "platform/device/camera_backend.h"

class QVideoFrame;

namespace platform {

/// Starts the machine's camera, the one that faces away from the user if there is a choice. Null
/// when there is none.
std::unique_ptr<CameraStream> OpenVideoCamera(int width, int height);

/// Nothing for a frame that cannot be read.
std::optional<CameraFrame> ToCameraFrame(QVideoFrame frame);

}  // namespace platform
