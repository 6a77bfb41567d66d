#pragma once

#include "platform/base/service.h"
#include "platform/desktop/browser_loader.h"
#include "platform/desktop/machine_inspector.h"
#include "platform/desktop/speaker.h"
#include "platform/device/camera_backend.h"
#include "platform/device/url_opener.h"

namespace platform {

/// The picture file that TAVO_CAMERA_PICTURE names, or else the machine's camera.
class DesktopCamera final : public CameraBackend {
 public:
  DesktopCamera();

  /// A desktop has no question to ask: whoever may read the camera's device file may use it.
  void RequestPermission() override {}
  CameraPermission Permission() const override { return CameraPermission::Granted; }

  std::unique_ptr<CameraStream> Open(int width, int height) override;
};

class DesktopUrlOpener final : public UrlOpener {
 public:
  void Open(const std::string& url) override;
};

/// Puts the desktop's devices in place as services. None is started before it is used.
class DesktopDevices {
 public:
  explicit DesktopDevices(QWidget& window) : browsers_(window) {}

 private:
  BrowserLoader browsers_;
  DesktopCamera camera_;
  Speaker speaker_;
  DesktopUrlOpener urlOpener_;
  MachineInspector inspector_;

  ServiceScope<WebViewBackend> browsersScope_{browsers_};
  ServiceScope<CameraBackend> cameraScope_{camera_};
  ServiceScope<AudioBackend> speakerScope_{speaker_};
  ServiceScope<UrlOpener> urlOpenerScope_{urlOpener_};
  ServiceScope<DeviceInspector> inspectorScope_{inspector_};
};

}  // namespace platform
