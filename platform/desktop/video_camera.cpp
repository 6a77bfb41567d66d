/*
 * Connects the machine's camera to a video sink and hands its frames out on request. The sink's
 * signal stores each arriving frame over the one before, and TakeFrame removes the stored one and
 * converts it. A slow reader therefore skips frames instead of falling behind. Errors are logged
 * as they occur, and HasEnded reports them.
 */
#include "platform/desktop/video_camera.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/base/console.h"
#include "platform/desktop/qt_picture.h"

namespace platform {
namespace {

QCameraDevice ChooseDevice() {
  const QList<QCameraDevice> all = QMediaDevices::videoInputs();
  const auto rear = std::ranges::find(all, QCameraDevice::BackFace, &QCameraDevice::position);
  // The default may be a null device, which OpenVideoCamera checks for.
  return rear != all.end() ? *rear : QMediaDevices::defaultVideoInput();
}

/// Goes by the number of pixels, since a sensor may lie on its side, and then by speed.
QCameraFormat ChooseFormat(const QCameraDevice& device, QSize wanted) {
  const QList<QCameraFormat> all = device.videoFormats();
  if (all.isEmpty()) return {};
  const auto area = [](QSize size) { return qint64{size.width()} * size.height(); };
  // Pairs compare by their first part, then the second. For 1280x720, a format of 720x1280 has the
  // difference 0; of two such formats, 60 frames a second win over 30, as -60 is the smaller.
  return std::ranges::min(all, {}, [&](const QCameraFormat& format) {
    return std::pair(std::abs(area(format.resolution()) - area(wanted)), -format.maxFrameRate());
  });
}

class VideoCamera final : public CameraStream {
 public:
  VideoCamera(const QCameraDevice& device, QSize size) : camera_(device) {
    QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &sink_,
                     [this](const QVideoFrame& frame) { newest_ = frame; });
    QObject::connect(&camera_, &QCamera::errorOccurred, [](QCamera::Error, const QString& reason) {
      Console::Warning("The camera has failed: " + reason.toStdString());
    });
    capture_.setCamera(&camera_);
    capture_.setVideoSink(&sink_);
    camera_.setCameraFormat(ChooseFormat(device, size));
    camera_.start();
  }
  ~VideoCamera() override { camera_.stop(); }

  std::optional<CameraFrame> TakeFrame() override {
    // Leaves an invalid frame behind, so no frame is handed out twice; until the next one arrives,
    // the conversion gives nullopt.
    return ToCameraFrame(std::exchange(newest_, {}));
  }
  bool HasEnded() const override { return camera_.error() != QCamera::NoError; }

 private:
  // The session holds pointers to the camera and the sink. Members are destroyed in reverse order,
  // so it has to be declared after both.
  QCamera camera_;
  QVideoSink sink_;
  QMediaCaptureSession capture_;
  /// Last, as it may point into the camera's buffers.
  QVideoFrame newest_;
};

}  // namespace

std::unique_ptr<CameraStream> OpenVideoCamera(int width, int height) {
  const QCameraDevice device = ChooseDevice();
  if (device.isNull()) return nullptr;
  return std::make_unique<VideoCamera>(device, QSize(width, height));
}

std::optional<CameraFrame> ToCameraFrame(QVideoFrame frame) {
  if (!frame.isValid()) return std::nullopt;
  // Whoever shows the picture turns it, so Qt must not.
  const int rotationAngle = frame.rotationAngle();
  // The angle has to be read before this resets it, since it travels with the unturned picture.
  frame.setRotationAngle(QVideoFrame::Rotation0);
  const QImage image = frame.toImage();
  if (image.isNull()) return std::nullopt;
  return CameraFrame{ToPicture(image), rotationAngle};
}

}  // namespace platform
