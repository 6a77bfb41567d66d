/*
 * Registers the graphics types and then the device's own, among them CameraTexture, which is
 * itself a texture.
 */
#include "platform/device/types.h"

#include "platform/device/audio.h"
#include "platform/device/camera_texture.h"
#include "platform/device/web_view.h"
#include "platform/graphics/types.h"

namespace platform {

void RegisterDeviceTypes() {
  RegisterGraphicsTypes();
  RegisterTypes<AudioClip, AudioSource, CameraTexture, WebView>();
}

}  // namespace platform
