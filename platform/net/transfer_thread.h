#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include "platform/net/curl_transfer.h"

namespace platform {

/// Runs requests on a thread of its own, over connections of its own, in the order of their
/// arrival. Its end drops the unfinished ones without calling back.
class TransferThread {
 public:
  /// Called on the thread.
  using Completion = std::function<void(HttpResponse)>;

  TransferThread(HttpSettings settings, std::size_t mostAtOnce);
  ~TransferThread();

  /// Any thread.
  void Add(HttpRequest request, Completion completion);

 private:
  struct Waiting {
    HttpRequest request;
    Completion completion;
  };
  struct Running {
    std::unique_ptr<CurlTransfer> transfer;
    Completion completion;
  };

  void Serve(const std::stop_token& stop);
  void StartWaiting();
  void ConcludeEnded();
  void Conclude(CURL* handle, CURLcode outcome);

  const HttpSettings settings_;
  const std::size_t mostAtOnce_;
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;

  std::mutex mutex_;
  std::deque<Waiting> waiting_;

  std::map<CURL*, Running> running_;  // The thread's alone.
  std::jthread thread_;
};

}  // namespace platform
