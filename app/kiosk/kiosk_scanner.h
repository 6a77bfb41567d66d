#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/qr_reader.h"
#include "platform/math/vector.h"

namespace Tavo::Vazodez {

/// Looks for a kiosk's code in camera frames, on a thread of its own that knows nothing of scenes
/// and is joined when the scanner goes. All but CheckLogin is for the thread that made it.
class KioskScanner {
 public:
  /// Both are called on the decode thread.
  struct Handlers {
    /// Scanning has paused, until Resume.
    std::function<void(std::string)> onToken;
    /// The thread has ended, until the next Start.
    std::function<void(std::exception_ptr)> onError;
  };

  KioskScanner(std::string siteDomain, Handlers handlers)
      : siteDomain_(std::move(siteDomain)), handlers_(std::move(handlers)) {}

  /// Begins with the next frame that is submitted.
  void Start();
  /// Does not wait for a decode that is under way; its result is dropped.
  void Stop() { decodeThread_.request_stop(); }
  void Resume();

  /// Copies a frame, in place of one that has not been looked at yet.
  void Submit(std::span<const platform::Color32> pixels, platform::Vector2Int size);

  /// Whether the text is a kiosk's link; if it is, pauses and reports its token.
  bool CheckLogin(std::string_view text);

 private:
  void RunQrDecoding(const std::stop_token& stop);
  /// Waits for a frame to decode; false when told to stop.
  bool TakeFrame(const std::stop_token& stop, platform::LuminanceSource& source);

  const std::string siteDomain_;
  const Handlers handlers_;
  const platform::QrReader reader_{};

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::vector<platform::Color32> pixels_;
  platform::Vector2Int size_;
  bool dirty_ = false, isNetworking_ = false;

  std::jthread decodeThread_;  // Last, so that it ends before what it uses.
};

}  // namespace Tavo::Vazodez
