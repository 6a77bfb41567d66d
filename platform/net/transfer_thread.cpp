#include "platform/net/transfer_thread.h"

#include <algorithm>
#include <csignal>
#include <vector>

#include "platform/base/console.h"
#include "platform/base/error.h"

namespace platform {
namespace {

CURLM* NewMultiHandle() {
  static const CURLcode kSetUp = curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLM* multi = kSetUp == CURLE_OK ? curl_multi_init() : nullptr;
  if (!multi) throw InvalidOperationError("Cannot set up HTTP");
  return multi;
}

/// The TLS library's writes to a connection that the peer has closed would end the process.
void IgnoreBrokenPipes() { std::signal(SIGPIPE, SIG_IGN); }

}  // namespace

TransferThread::TransferThread(HttpSettings settings, std::size_t mostAtOnce)
    : settings_(std::move(settings)),
      mostAtOnce_(mostAtOnce),
      multi_(NewMultiHandle(), curl_multi_cleanup) {
  IgnoreBrokenPipes();
  // By default the cache shrinks with the number of running transfers, so a lull would empty it.
  curl_multi_setopt(multi_.get(), CURLMOPT_MAXCONNECTS, 8L);
  thread_ = std::jthread(std::bind_front(&TransferThread::Serve, this));
}

TransferThread::~TransferThread() {
  thread_.request_stop();
  curl_multi_wakeup(multi_.get());
  thread_.join();
  for (const auto& [handle, running] : running_) curl_multi_remove_handle(multi_.get(), handle);
}

void TransferThread::Add(HttpRequest request, Completion completion) {
  const std::lock_guard lock(mutex_);
  waiting_.push_back({std::move(request), std::move(completion)});
  curl_multi_wakeup(multi_.get());
}

void TransferThread::Serve(const std::stop_token& stop) {
  using std::chrono::milliseconds;
  const milliseconds silenceCheck = std::max(settings_.silenceLimit / 30, milliseconds(1));
  while (!stop.stop_requested()) {
    int unfinished = 0;
    curl_multi_perform(multi_.get(), &unfinished);
    ConcludeEnded();
    StartWaiting();
    // The library cuts the wait short for its own timers, and at once for a transfer that is new.
    const milliseconds longest = running_.empty() ? std::chrono::hours(1) : silenceCheck;
    curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(longest.count()), nullptr);
  }
}

void TransferThread::StartWaiting() {
  const std::lock_guard lock(mutex_);
  for (; !waiting_.empty() && running_.size() < mostAtOnce_; waiting_.pop_front()) {
    auto& [request, completion] = waiting_.front();
    auto transfer = std::make_unique<CurlTransfer>(std::move(request), settings_);
    CURL* handle = transfer->Handle();
    running_[handle] = {std::move(transfer), std::move(completion)};
    curl_multi_add_handle(multi_.get(), handle);
  }
}

void TransferThread::ConcludeEnded() {
  int remaining = 0;
  while (const CURLMsg* ended = curl_multi_info_read(multi_.get(), &remaining)) {
    Conclude(ended->easy_handle, ended->data.result);
  }
  std::vector<CURL*> silent;
  for (const auto& [handle, running] : running_) {
    if (running.transfer->HasFallenSilent()) silent.push_back(handle);
  }
  for (CURL* handle : silent) Conclude(handle, CURLE_OPERATION_TIMEDOUT);
}

void TransferThread::Conclude(CURL* handle, CURLcode outcome) {
  curl_multi_remove_handle(multi_.get(), handle);
  const Running& running = running_.at(handle);
  if (auto response = running.transfer->Conclude(outcome)) {
    RunGuarded([&] { running.completion(std::move(*response)); });
    running_.erase(handle);
  } else {
    curl_multi_add_handle(multi_.get(), handle);
  }
}

}  // namespace platform
