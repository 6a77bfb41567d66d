#pragma once

#include <filesystem>
#include <memory>

#include "platform/device/camera_backend.h"

namespace platform {

/// A camera that looks at a PNG or JPEG file. It gives a frame of the size asked for, with the
/// whole picture in its middle, at first and whenever the file changes; none while it cannot be
/// read.
std::unique_ptr<CameraStream> OpenPictureCamera(std::filesystem::path file, int width, int height);

}  // namespace platform
