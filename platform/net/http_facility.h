#pragma once

#include <memory>
#include <string>

#include "platform/base/task.h"
#include "platform/net/http_message.h"
#include "platform/picture/picture.h"

namespace platform {

struct PictureDownload {
  /// Null after a failure, which `error` then describes.
  std::shared_ptr<const Picture> picture;
  std::string error;
};

/// HTTP and HTTPS, reached as `Service<HttpFacility>`. It keeps no cookies of its own. Any thread,
/// and it never blocks one. A failure is a result, not an error; only the tasks that are under way
/// when the facility goes end in an error, TaskAbandonedError.
class HttpFacility {
 public:
  virtual ~HttpFacility() = default;

  /// Follows redirects. Cookies stay with the request's origin: no other is sent the "Cookie"
  /// header, and the response has the "Set-Cookie" headers of that origin's answers only.
  virtual Task<std::unique_ptr<HttpResponse>> Send(HttpRequest request) = 0;

  /// Fetches and decodes a PNG or JPEG file, without holding up Send. Those who ask for a URL that
  /// is under way share that download.
  virtual Task<PictureDownload> DownloadPicture(const std::string& url) = 0;
};

}  // namespace platform
