/*
 * Shows a camera's frames in a texture. Play opens a stream once permission is granted and
 * subscribes TakeInFrame to the engine's input step; Stop undoes both. The stream's presence alone
 * says whether the texture is playing.
 */
#include "platform/device/camera_texture.h"

#include "platform/base/console.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_revision.h"

namespace platform {

Fiber CameraTexture::RequestPermission() {
  CameraBackend& backend = Service<CameraBackend>::Get();
  backend.RequestPermission();
  while (backend.Permission() == CameraPermission::Unanswered) co_yield NextFrame();
}

CameraTexture::CameraTexture(int requestedWidth, int requestedHeight)
    : Texture2D(1, 1), requestedSize_{requestedWidth, requestedHeight} {
  if (requestedWidth < 1 || requestedHeight < 1) {
    throw ArgumentError("A camera's size must be positive");
  }
}

void CameraTexture::Play() {
  CameraBackend& backend = Service<CameraBackend>::Get();
  // Playing again while a stream is open changes nothing, so frames are never subscribed to twice.
  if (stream_ || backend.Permission() != CameraPermission::Granted) return;
  stream_ = backend.Open(requestedSize_.x, requestedSize_.y);
  if (!stream_) return;
  frameStart_ =
      Engine::Current().onInput.Subscribe([this] { RunGuarded([this] { TakeInFrame(); }); });
}

void CameraTexture::Stop() {
  frameStart_.Cancel();
  stream_.reset();
  hasNewFrame_ = false;
}

void CameraTexture::TakeInFrame() {
  // Cleared before anything else, so the flag lasts one engine frame: with 30 camera frames to 60
  // engine frames a second, it is true about half the time.
  hasNewFrame_ = false;
  if (stream_->HasEnded()) return Stop();
  const std::optional<CameraFrame> frame = stream_->TakeFrame();
  if (!frame) return;
  Load(frame->picture);
  Apply();
  SceneRevision::Advance();
  rotationAngle_ = frame->rotationAngle;
  hasNewFrame_ = true;
}

}  // namespace platform
