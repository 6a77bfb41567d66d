/*
 * Decodes camera frames on a worker thread and reports a token when a frame's text is a kiosk
 * link. Submit overwrites one pending frame and raises `dirty_`; TakeFrame copies that frame out
 * under `mutex_`, so the slow decode runs unlocked. CheckLogin raises `isNetworking_`, which holds
 * the worker in TakeFrame until Resume.
 */
#include "app/kiosk/kiosk_scanner.h"

#include "app/kiosk/kiosk_link.h"
#include "framework/runtime/threads/thread_name.h"

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;

void KioskScanner::Start() {
  decodeThread_ = {};  // Joins the last one, after which nothing else reads `dirty_`.
  dirty_ = false;
  decodeThread_ = std::jthread([this](const std::stop_token& stop) { RunQrDecoding(stop); });
}

void KioskScanner::Resume() {
  const std::lock_guard lock(mutex_);
  isNetworking_ = false;
  changed_.notify_one();
}

void KioskScanner::Submit(std::span<const Color32> pixels, Vector2Int size) {
  const std::lock_guard lock(mutex_);
  pixels_.assign(pixels.begin(), pixels.end());
  size_ = size;
  dirty_ = true;
  changed_.notify_one();
}

bool KioskScanner::CheckLogin(std::string_view text) {
  std::optional<std::string> token = KioskTokenOf(text, siteDomain_);
  if (!token) return false;
  {
    // The flag goes up before the handler runs. Raised afterwards, it could overwrite a Resume
    // that the handler had already set off on another thread, and scanning would stay paused.
    const std::lock_guard lock(mutex_);
    isNetworking_ = true;
  }
  handlers_.onToken(std::move(*token));
  return true;
}

void KioskScanner::RunQrDecoding(const std::stop_token& stop) {
  NameCurrentThread("QRDecodeThread");
  try {
    for (LuminanceSource source(1, 1); TakeFrame(stop, source);) {
      const std::optional<std::string> text = reader_.Decode(source);
      if (text && !stop.stop_requested()) CheckLogin(*text);
    }
  } catch (...) {
    handlers_.onError(std::current_exception());
  }
}

bool KioskScanner::TakeFrame(const std::stop_token& stop, LuminanceSource& source) {
  std::unique_lock lock(mutex_);
  // A frame submitted during a pause stays pending, so the newest one is decoded right after
  // Resume.
  changed_.wait(lock, stop, [this] { return dirty_ && !isNetworking_; });
  if (stop.stop_requested()) return false;

  dirty_ = false;
  // A camera that has been started again may give another size.
  if (source.Width() != size_.x || source.Height() != size_.y) source = {size_.x, size_.y};
  source.Fill(pixels_);
  return true;
}

}  // namespace Tavo::Vazodez
