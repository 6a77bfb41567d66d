#include "tests/fakes/fake_camera.h"

#include <utility>

namespace tests {

using namespace platform;

class FakeCamera::Stream final : public CameraStream {
 public:
  explicit Stream(std::shared_ptr<const Scene> scene)
      : scene_(std::move(scene)), interruptions_(scene_->interruptions) {}

  std::optional<CameraFrame> TakeFrame() override {
    if (std::exchange(taken_, scene_->frameNumber) == scene_->frameNumber) return std::nullopt;
    return scene_->frame;
  }
  bool HasEnded() const override { return scene_->interruptions != interruptions_; }

 private:
  const std::shared_ptr<const Scene> scene_;
  const int interruptions_;
  int taken_ = 0;
};

void FakeCamera::Show(Picture picture, int rotationAngle) {
  scene_->frame = {std::move(picture), rotationAngle};
  ++scene_->frameNumber;
}

void FakeCamera::Interrupt() { ++scene_->interruptions; }

std::unique_ptr<CameraStream> FakeCamera::Open(int width, int height) {
  requestedWidth = width;
  requestedHeight = height;
  return std::make_unique<Stream>(scene_);
}

}  // namespace tests
