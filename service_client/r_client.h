#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/task.h"
#include "service_client/simple_cookie_manager.h"

namespace CVA {

class RApp;

/// Names and values, posted in this order.
using FormContent = std::vector<std::pair<std::string, std::string>>;

/// A finished request. Its task gives it out once.
class RClientResponse {
 public:
  explicit RClientResponse(std::unique_ptr<platform::HttpResponse> req);

  /// 0 when no answer came.
  int StatusCode() const { return statusCode_; }
  const std::string& Content() const { return content_; }
  /// Only 200 counts.
  bool IsSuccessStatusCode() const { return statusCode_ == platform::HttpResponse::kOk; }

  /// Releases the request before the response's own end does.
  void Dispose() { req_.reset(); }

 private:
  std::unique_ptr<platform::HttpResponse> req_;
  int statusCode_;
  std::string content_;
};

/// Sends an application object's requests with its cookies, and takes the cookies and the time out
/// of the answers. Any thread.
class RClient {
 public:
  /// Restores the saved cookies.
  explicit RClient(RApp& app);

  /// `path` follows the host URI directly. Any status is a result, and so is the lack of an answer.
  platform::Task<RClientResponse> GetAsync(const std::string& path);
  platform::Task<RClientResponse> PostAsync(const std::string& path, const FormContent& content);

  Utils::SimpleCookieManager& Cookie() { return cookieManager_; }
  /// Where the cookies are saved in the protected store.
  std::string StoreKEY() const;
  /// Raises IoError.
  void SaveCookie();

  /// The client holds nothing that has to be released early.
  void Dispose() {}

 private:
  std::optional<std::string> TakeSavedCookies();
  /// `label` names the request in the debug log.
  platform::Task<RClientResponse> Exchange(std::string label, platform::HttpRequest request);

  RApp& app_;
  Utils::SimpleCookieManager cookieManager_;
};

}  // namespace CVA
