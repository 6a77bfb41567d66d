#pragma once

#include <memory>

#include "platform/base/service.h"
#include "platform/device/camera_backend.h"

namespace tests {

/// The camera backend for as long as it lives. Its streams may outlive it.
class FakeCamera final : public platform::CameraBackend {
 public:
  /// Each stream, open or opened later, gives this frame once.
  void Show(platform::Picture picture, int rotationAngle = 0);
  /// Ends the streams that are open.
  void Interrupt();
  bool IsRunning() const { return scene_.use_count() > 1; }

  void RequestPermission() override { ++permissionRequests; }
  platform::CameraPermission Permission() const override { return permission; }
  std::unique_ptr<platform::CameraStream> Open(int width, int height) override;

  platform::CameraPermission permission = platform::CameraPermission::Granted;
  int permissionRequests = 0;
  int requestedWidth = 0, requestedHeight = 0;

 private:
  class Stream;
  struct Scene {
    platform::CameraFrame frame;
    int frameNumber = 0, interruptions = 0;
  };

  const std::shared_ptr<Scene> scene_ = std::make_shared<Scene>();
  platform::ServiceScope<platform::CameraBackend> scope_{*this};
};

}  // namespace tests
