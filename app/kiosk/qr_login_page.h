#pragma once

#include <memory>
#include <string>

#include "app/kiosk/kiosk_scanner.h"
#include "framework/runtime/s_behaviour.h"
#include "framework/tween/s_tween_ck.h"
#include "platform/device/camera_texture.h"
#include "platform/ui/raw_image.h"

namespace Tavo::Vazodez {

/// Shows the camera's picture, and authorises the kiosk whose code it sees for the signed-in user.
class QrLoginPage final : public ZAvedureve::SBehaviour {
 public:
  static constexpr std::string_view TAG = "QrLoginPage";

  static void Describe(platform::TypeBuilder<QrLoginPage>& type);

  /// Releases the camera and tells the decode thread to end.
  void StopDirect();

  /// It is turned and sized to fill the page's width.
  platform::Ref<platform::RawImage> image;
  /// What the camera is asked for, in pixels.
  platform::Vector2Int requestSize{720, 1280};
  /// How many frames are decoded in a scaled second; fewer than 1 count as 1.
  int capturePerSeconds = 5;
  /// Of the site that kiosks' codes link to, without "www.".
  std::string siteDomain = "tavo.example";

 private:
  void OnEnable() override { RestartFiber(process_, Process()); }
  void OnDisable() override { StopDirect(); }
  void OnApplicationQuit() override { StopDirect(); }
  void OnFrame() override;
  void OnRectChanged() override;

  platform::Fiber Process();
  void FitImage();
  void StartScanner();
  void Authorise(const std::string& token);
  void OnAuthResult(bool accepted);
  void OnSuccessClosed();

  platform::FiberHandle process_;
  platform::Ref<platform::CameraTexture> camTex_;
  ZAvedureve::STweenCK fadeIn_;
  std::unique_ptr<KioskScanner> scanner_;
};

}  // namespace Tavo::Vazodez
