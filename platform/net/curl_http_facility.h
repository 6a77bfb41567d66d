#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/net/http_facility.h"
#include "platform/net/http_settings.h"

namespace platform {

class TransferThread;

/// The facility on libcurl. Certificates and host names are always checked. It may go while
/// requests are under way. A host makes it before the engine:
///
///     CurlHttpFacility http;
///     const ServiceScope<HttpFacility> httpScope(http);
class CurlHttpFacility final : public HttpFacility {
 public:
  explicit CurlHttpFacility(HttpSettings settings = {});
  ~CurlHttpFacility() override;

  Task<std::unique_ptr<HttpResponse>> Send(HttpRequest request) override;
  Task<PictureDownload> DownloadPicture(const std::string& url) override;

 private:
  void FinishDownload(const std::string& url, const HttpResponse& response);

  std::mutex mutex_;
  std::map<std::string, TaskSource<PictureDownload>> downloads_;
  std::unique_ptr<TransferThread> requests_, pictures_;  // Last, so that their threads end first.
};

}  // namespace platform
