#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/runtime/formats/bytes.h"
#include "framework/runtime/web/response_head.h"
#include "platform/base/fiber.h"
#include "platform/base/uri.h"

namespace ZAvedureve::Web {

/// A minimal HTTP/1.1 client: no encryption, no request body, and only answers of known length.
///
/// A transfer runs on a pool thread, and ends in IsError and a log line rather than in an error
/// that is raised. While IsProc is true, only the progress may be read and nothing may be set.
class SWebRequest {
 public:
  using Callback = std::function<void(SWebRequest&)>;

  static constexpr std::string_view METHOD_GET = "GET", METHOD_HEAD = "HEAD", METHOD_POST = "POST",
                                    METHOD_PUT = "PUT", METHOD_CREATE = "CREATE",
                                    METHOD_DELETE = "DELETE";

  /// Raises FormatError for a text that is no absolute URI.
  explicit SWebRequest(std::string_view url, std::optional<std::string_view> referer = {})
      : SWebRequest(platform::Uri(url), referer) {}
  explicit SWebRequest(platform::Uri uri, std::optional<std::string_view> referer = {});
  /// Aborts a transfer; its callback has returned, or is never called. Also from that callback.
  ~SWebRequest();
  SWebRequest(const SWebRequest&) = delete;
  SWebRequest& operator=(const SWebRequest&) = delete;

  /// Redirects do not change it.
  const platform::Uri& RequestUri() const { return requestUri_; }

  /// A line break in the method or in a header raises ArgumentError.
  const std::string& Method() const { return method_; }
  void SetMethod(std::string_view method);

  /// Names are compared in any letter case.
  std::optional<std::string> GetRequestHeader(std::string_view name) const;
  void SetRequestHeader(std::string_view name, std::string_view value);
  void SetRequestHeaderIfNot(std::string_view name, std::string_view value);
  void RemoveRequestHeader(std::string_view name);
  const platform::HttpHeaders& requestHeaders() const { return requestHeaders_; }

  /// These start a transfer, or raise InvalidOperationError while one is under way. After one
  /// without the body, the next reads only the body of the same answer.
  void Download(bool downloadBody) { DownloadCallback(nullptr, downloadBody); }
  /// The callback runs on the pool thread.
  void DownloadCallback(Callback callback, bool downloadBody);
  /// Starts when it is first resumed, and ends with the transfer or the request.
  platform::Fiber DownloadWait(bool downloadBody);

  /// Closes the connection and forgets that it was answered; a transfer under way fails.
  void Dispose();

  bool IsProc() const { return isProc_; }
  bool requestDone() const { return requestDone_; }
  bool responseDone() const { return responseDone_; }
  bool downloadDone() const { return downloadDone_; }
  int downloadBytes() const { return downloadBytes_; }
  int contentLength() const { return contentLength_; }
  /// From 0 to 1; not a number while the length is 0.
  float percent() const;

  /// Any status but 200 is an error, told by its reason phrase.
  bool IsError() const { return error_.has_value(); }
  const std::optional<std::string>& Error() const { return error_; }

  SHttpStatusCode ResponseCode() const { return response_.code; }
  const std::string& ResponseDescription() const { return response_.description; }
  std::optional<std::string> GetResponseHeader(std::string_view name) const;
  const platform::HttpHeaders& responseHeaders() const { return response_.headers; }

  /// The body, or null until it is complete. One that went to a file is read back on first use.
  const Bytes* data();

  /// Seconds until the connection is made, and from the request to the answer's first byte.
  int ConnectionTimeout = 10, ResponseTimeout = 10;
  /// How many redirects are followed, and how often a failed body is asked for again, in the
  /// request's whole life.
  int RedirectionLimit = 10, ReconnectLimit = 0;
  /// Where the body goes; when empty, into memory.
  std::filesystem::path SavePath;
  /// Kept for callers; the request does not use it.
  bool IsDownloadOnly = false;

 private:
  struct Link;

  static platform::Fiber DownloadAndWait(std::shared_ptr<Link> link, SWebRequest* request,
                                         bool downloadBody);
  void InitRequestHeader(const platform::Uri& uri, std::optional<std::string_view> referer);
  void CloseConnection();

  // On the pool thread, in s_web_request_transfer.cpp.
  void DownloadInternal(bool downloadBody);
  void TakeResponse();
  bool TryExchange(const platform::Uri& uri);
  void SendRequest(const platform::Uri& uri);
  bool TryReceiveBody();
  void ReceiveResponseBody();
  void ReceiveChunks(int length, const std::function<void(ByteView)>& take);
  bool IsAborted() const;

  const platform::Uri requestUri_;
  std::string method_{METHOD_GET};
  platform::HttpHeaders requestHeaders_;
  const std::shared_ptr<Link> link_;

  std::atomic<bool> isProc_ = false, isDisposed_ = false;
  std::atomic<bool> requestDone_ = false, responseDone_ = false, downloadDone_ = false;
  std::atomic<int> downloadBytes_ = 0, contentLength_ = 0;

  std::optional<TcpConnection> connection_;
  ResponseHead response_;
  std::optional<std::string> error_;
  std::optional<Bytes> data_;
  int reconnection_ = 0, redirection_ = 0;
};

}  // namespace ZAvedureve::Web
