/*
 * Hands requests and picture downloads to two transfer threads and returns tasks that their
 * callbacks complete. Calls for a picture that is still on its way share one download through the
 * map, which the mutex guards.
 */
#include "platform/net/curl_http_facility.h"

#include <cstdlib>

#include "platform/base/format.h"
#include "platform/net/transfer_thread.h"

namespace platform {
namespace {

/// More than the app starts within the silence limit, so that a hung service builds no backlog.
constexpr std::size_t kMostRequestsAtOnce = 128;
constexpr std::size_t kMostPicturesAtOnce = 4;

PictureDownload Decode(const HttpResponse& response) {
  if (response.status == HttpResponse::kNoAnswer) return {.error = response.error};
  if (response.status != HttpResponse::kOk) {
    return {.error = Format("HTTP {0} {1}", response.status, HttpStatusName(response.status))};
  }
  // Bytes that do not decode become an error text, so the waiting task still gets a result.
  try {
    return {std::make_shared<const Picture>(DecodePicture(response.body))};
  } catch (const std::exception& error) {
    return {.error = error.what()};
  }
}

}  // namespace

CurlHttpFacility::CurlHttpFacility(HttpSettings settings) {
  const char* trusted = std::getenv("SSL_CERT_FILE");
  // A file named in the settings wins over the environment. This comes before both threads are
  // given the settings.
  if (settings.certificateFile.empty() && trusted) settings.certificateFile = trusted;
  requests_ = std::make_unique<TransferThread>(settings, kMostRequestsAtOnce);
  pictures_ = std::make_unique<TransferThread>(settings, kMostPicturesAtOnce);
}

CurlHttpFacility::~CurlHttpFacility() = default;

Task<std::unique_ptr<HttpResponse>> CurlHttpFacility::Send(HttpRequest request) {
  const auto source = std::make_shared<TaskSource<std::unique_ptr<HttpResponse>>>();
  requests_->Add(std::move(request), [source](HttpResponse response) {
    source->SetResult(std::make_unique<HttpResponse>(std::move(response)));
  });
  return source->GetTask();
}

Task<PictureDownload> CurlHttpFacility::DownloadPicture(const std::string& url) {
  // Held to the end, so that FinishDownload cannot take the entry out before its task is read.
  const std::lock_guard lock(mutex_);
  const auto [download, isNew] = downloads_.try_emplace(url);
  if (isNew) pictures_->Add({url}, std::bind_front(&CurlHttpFacility::FinishDownload, this, url));
  return download->second.GetTask();
}

void CurlHttpFacility::FinishDownload(const std::string& url, const HttpResponse& response) {
  // Decoded before locking, so that other calls need not wait for it.
  PictureDownload result = Decode(response);
  std::unique_lock lock(mutex_);
  auto download = downloads_.extract(url);
  // Code that the result wakes may ask for a picture again, which needs the mutex.
  lock.unlock();
  download.mapped().SetResult(std::move(result));
}

}  // namespace platform
