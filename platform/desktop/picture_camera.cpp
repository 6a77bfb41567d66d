/*
 * Polls a picture file and turns each new version of it into a frame. TakeFrame compares the
 * file's stat data with what it saw last, and reads, decodes and fits the picture only when they
 * differ. A missing or unreadable file yields no frame but does not end the stream.
 */
#include "platform/desktop/picture_camera.h"

#include <QImage>
#include <QPainter>
#include <tuple>
#include <utility>

#include <sys/stat.h>

#include "platform/base/console.h"
#include "platform/base/error.h"
#include "platform/base/file.h"
#include "platform/desktop/qt_picture.h"

namespace platform {
namespace {

/// Tells the versions of a file apart, whether it was rewritten or replaced.
using FileVersion = std::optional<std::tuple<ino_t, off_t, time_t, long>>;

FileVersion VersionOf(const std::filesystem::path& file) {
  struct stat status {};
  // The time of the last status change also moves when a writer sets the modification time back.
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  return std::tuple(status.st_ino, status.st_size, status.st_ctim.tv_sec, status.st_ctim.tv_nsec);
}

Picture FitInto(QSize size, const Picture& picture) {
  // This QImage borrows the picture's pixels, so the picture has to outlive it. A picture of
  // 1000x500 for a frame of 640x480 is scaled to 640x320 and drawn 80 pixels down.
  const QImage fitted =
      QImage(picture.rgba.data(), picture.width, picture.height, QImage::Format_RGBA8888)
          .scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QImage frame(size, QImage::Format_RGB32);
  frame.fill(Qt::darkGray);
  const QSize room = size - fitted.size();
  QPainter(&frame).drawImage(room.width() / 2, room.height() / 2, fitted);
  return ToPicture(frame);
}

class PictureCamera final : public CameraStream {
 public:
  PictureCamera(std::filesystem::path file, QSize size) : file_(std::move(file)), size_(size) {}

  std::optional<CameraFrame> TakeFrame() override {
    const FileVersion version = VersionOf(file_);
    // The version is remembered before the file is read, so a picture that fails is tried again
    // only after a change. A missing file is remembered as nullopt, so its return counts as a
    // change.
    if (std::exchange(seen_, version) == version || !version) return std::nullopt;
    try {
      return CameraFrame{FitInto(size_, DecodePicture(ReadFile(file_)))};
    } catch (const Error& error) {
      // It may be half written, and then it will change again.
      Console::Warning("The camera's picture cannot be read: " + ErrorText(error));
      return std::nullopt;
    }
  }

  bool HasEnded() const override { return false; }

 private:
  const std::filesystem::path file_;
  const QSize size_;
  FileVersion seen_;
};

}  // namespace

std::unique_ptr<CameraStream> OpenPictureCamera(std::filesystem::path file, int width, int height) {
  return std::make_unique<PictureCamera>(std::move(file), QSize(width, height));
}

}  // namespace platform
