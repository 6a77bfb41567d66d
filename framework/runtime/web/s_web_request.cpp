#include "framework/runtime/web/s_web_request.h"

#include <mutex>

#include "framework/runtime/formats/file_helper.h"
#include "platform/base/scope_exit.h"
#include "platform/base/thread_pool.h"

namespace ZAvedureve::Web {

using platform::Fiber;
using platform::InvalidOperationError;
using platform::NextFrame;
using platform::RequireOneLine;
using platform::ScopeExit;
using platform::Uri;

/// What a request shares with the work items and fibers that may outlive it.
struct SWebRequest::Link {
  /// Held for a transfer and its callback, which may itself dispose of or destroy the request.
  std::recursive_mutex busy;
  std::atomic<bool> isCut = false;
};

SWebRequest::SWebRequest(Uri uri, std::optional<std::string_view> referer)
    : requestUri_(std::move(uri)), link_(std::make_shared<Link>()) {
  InitRequestHeader(requestUri_, referer);
}

SWebRequest::~SWebRequest() {
  link_->isCut = true;
  const std::lock_guard untilIdle(link_->busy);
}

void SWebRequest::InitRequestHeader(const Uri& uri, std::optional<std::string_view> referer) {
  SetRequestHeaderIfNot("Accept", "*/*");
  SetRequestHeaderIfNot("Connection", "close");
  SetRequestHeaderIfNot("Host", uri.Host());
  SetRequestHeaderIfNot("Accept-Encoding", "UTF-8");
  SetRequestHeaderIfNot("User-Agent", "ZAvedureveWebRequest");
  if (referer) SetRequestHeader("Referer", *referer);
}

void SWebRequest::SetMethod(std::string_view method) {
  RequireOneLine(method);
  method_ = method;
}

std::optional<std::string> SWebRequest::GetRequestHeader(std::string_view name) const {
  return std::optional<std::string>(requestHeaders_.Find(name));
}

void SWebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
  requestHeaders_.Set(std::string(name), std::string(value));
}

void SWebRequest::SetRequestHeaderIfNot(std::string_view name, std::string_view value) {
  if (!requestHeaders_.Find(name)) SetRequestHeader(name, value);
}

void SWebRequest::RemoveRequestHeader(std::string_view name) { requestHeaders_.Remove(name); }

std::optional<std::string> SWebRequest::GetResponseHeader(std::string_view name) const {
  return std::optional<std::string>(response_.headers.Find(name));
}

void SWebRequest::DownloadCallback(Callback callback, bool downloadBody) {
  if (isProc_.exchange(true)) throw InvalidOperationError("Already sending.");
  isDisposed_ = false;
  platform::ThreadPool::Shared().Post(
      [this, link = link_, callback = std::move(callback), downloadBody] {
        const std::lock_guard lock(link->busy);
        if (link->isCut) return;
        {
          const ScopeExit ended([this] { isProc_ = false; });
          DownloadInternal(downloadBody);
        }
        if (callback && !link->isCut) callback(*this);
      });
}

Fiber SWebRequest::DownloadWait(bool downloadBody) {
  return DownloadAndWait(link_, this, downloadBody);
}

Fiber SWebRequest::DownloadAndWait(std::shared_ptr<Link> link, SWebRequest* request,
                                   bool downloadBody) {
  if (link->isCut) co_return;
  const auto isCompleted = std::make_shared<std::atomic<bool>>(false);
  request->DownloadCallback([isCompleted](SWebRequest&) { *isCompleted = true; }, downloadBody);
  while (!*isCompleted && !link->isCut) co_yield NextFrame();
}

void SWebRequest::Dispose() {
  isDisposed_ = true;
  const std::lock_guard lock(link_->busy);
  CloseConnection();
}

void SWebRequest::CloseConnection() {
  connection_.reset();
  requestDone_ = false;
  responseDone_ = false;
}

bool SWebRequest::IsAborted() const { return isDisposed_ || link_->isCut; }

float SWebRequest::percent() const {
  return static_cast<float>(downloadBytes_) / static_cast<float>(contentLength_);
}

const Bytes* SWebRequest::data() {
  if (!downloadDone_) return nullptr;
  if (!data_ && !SavePath.empty()) data_ = FileHelper::ReadAllBytes(SavePath);
  return data_ ? &*data_ : nullptr;
}

}  // namespace ZAvedureve::Web
