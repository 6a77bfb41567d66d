#include "platform/desktop/desktop_devices.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/base/console.h"
#include "platform/desktop/picture_camera.h"
#include "platform/desktop/video_camera.h"

namespace platform {

DesktopCamera::DesktopCamera() {
  // Qt's other backend, GStreamer, needs plug-ins for a camera that are not installed with it.
  if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

std::unique_ptr<CameraStream> DesktopCamera::Open(int width, int height) {
  const std::string picture = qgetenv("TAVO_CAMERA_PICTURE").toStdString();
  return picture.empty() ? OpenVideoCamera(width, height)
                         : OpenPictureCamera(picture, width, height);
}

void DesktopUrlOpener::Open(const std::string& url) {
  const QUrl link(QString::fromStdString(url));
  if (!QDesktopServices::openUrl(link)) {
    // The rest of a link may be private.
    Console::Warning("Nothing opens a link of the scheme \"" + link.scheme().toStdString() + "\"");
  }
}

}  // namespace platform
