/*
 * Carries out a transfer on the pool thread: it fetches the head of an answer, following
 * redirects, and then reads the body into memory or into a file. DownloadInternal drives both
 * halves and repeats them when the body fails. The halves meet in the connection, which
 * TakeResponse leaves open for TryReceiveBody, and in the done flags, which tell a later call what
 * it may skip. Failures end up in error_ and the log.
 */
#include <algorithm>
#include <array>

#include "framework/core/s_log.h"
#include "framework/runtime/formats/file_helper.h"
#include "framework/runtime/web/s_web_request.h"
#include "platform/base/format.h"

namespace ZAvedureve::Web {

using platform::ErrorText;
using platform::Format;
using platform::IoError;
using platform::NotSupportedError;
using platform::ThrowLastFileError;
using platform::Uri;

namespace {

constexpr std::string_view kTag = "SWebRequest";
constexpr int kChunkSize = 8192;

}  // namespace

// Only a failed body leads to another round. A failed exchange gets there too when the body is
// wanted, because TryReceiveBody then finds no connection. With a ReconnectLimit of 2, the counter
// passes at 1 and 2 and stops at 3, so there are at most three attempts.
void SWebRequest::DownloadInternal(bool downloadBody) {
  try {
    do {
      if (!responseDone_) {
        TakeResponse();
        responseDone_ = true;
      }
      if (!downloadBody || downloadDone_ || TryReceiveBody()) return;
    } while (++reconnection_ <= ReconnectLimit && !IsAborted());
  } catch (const std::exception& error) {
    error_ = error.what();
    SLog::ErrorFormat(kTag, "Url:{0} / Save:{1}", requestUri_, SavePath.string());
    SLog::Exception(kTag, error);
  }
}

void SWebRequest::TakeResponse() {
  // After an earlier redirect, the header still names the host that it led to.
  if (redirection_ > 0) RemoveRequestHeader("Host");
  InitRequestHeader(requestUri_, std::nullopt);

  // The loop ends in two ways: by the return, with an answer and its open connection, or by a
  // failed exchange that has already set error_.
  for (Uri uri = requestUri_; TryExchange(uri);) {
    const std::optional<std::string> location = GetResponseHeader("Location");
    // A Location header alone makes an answer a redirect. With a limit of 10, the eleventh such
    // answer is kept as the result, and its status then decides whether there is an error.
    if (!location || redirection_++ >= RedirectionLimit) {
      error_.reset();
      if (response_.code != SHttpStatusCode::OK) error_ = response_.description;
      return;
    }

    CloseConnection();
    // Built before uri is overwritten, since it names the address being left, without its path or
    // query.
    const std::string referer = uri.Scheme() + "://" + uri.Authority();
    uri = Uri(*location);
    RemoveRequestHeader("Host");
    InitRequestHeader(uri, referer);
  }
  // ReceiveResponseBody takes an empty connection_ as the sign that there is nothing to read.
  connection_.reset();
}

// False means that error_ is set. Exceptions stop here, so TakeResponse can still drop the
// connection.
bool SWebRequest::TryExchange(const Uri& uri) {
  CloseConnection();
  try {
    // Checked for each address, so a redirect to https ends here as well.
    if (uri.Scheme() != "http") {
      throw NotSupportedError(Format("Only http is supported, not {0}", uri.Scheme()));
    }
    connection_.emplace([this] { return IsAborted(); });
    if (!connection_->Connect(uri.Host(), uri.Port(), std::chrono::seconds(ConnectionTimeout))) {
      error_ = "Connection Timeout";
      return false;
    }
    SendRequest(uri);
    if (!connection_->WaitForData(std::chrono::seconds(ResponseTimeout))) {
      error_ = "Request Timeout";
      return false;
    }
    response_.ReadFrom(*connection_);
    contentLength_ = response_.contentLength;
    return true;
  } catch (const std::exception& error) {
    error_ = error.what();
    SLog::Exception(error);
    return false;
  }
}

void SWebRequest::SendRequest(const Uri& uri) {
  std::string request = Format("{0} {1} HTTP/1.1\r\n", method_, uri.PathAndQuery());
  for (const auto& [name, value] : requestHeaders_) request += Format("{0}: {1}\r\n", name, value);
  // The extra line break ends the header block, and nothing follows it.
  connection_->Send(request + "\r\n");
  requestDone_ = true;
}

bool SWebRequest::TryReceiveBody() {
  try {
    ReceiveResponseBody();
    downloadDone_ = true;
    return true;
  } catch (const std::exception& error) {
    // A failed answer is the cause, and says more than the missing body does.
    if (!error_) error_ = error.what();
    SLog::Error(kTag, "DownloadFailed " + ErrorText(error));
    // Makes the next round ask for the answer again. The count must go back to zero with it: after
    // 3000 of 10000 bytes, ReceiveChunks would otherwise read only 7000 of the new body.
    responseDone_ = false;
    downloadBytes_ = 0;
    return false;
  }
}

void SWebRequest::ReceiveResponseBody() {
  if (!connection_) throw IoError("There is no connection to read the body from");
  // The answer to HEAD gives the length of a body that it does not send.
  const int length = method_ == METHOD_HEAD ? 0 : contentLength();

  if (SavePath.empty()) {
    // Reserved memory stays untouched, so a length far beyond the data costs only addresses.
    Bytes body;
    body.reserve(length);
    ReceiveChunks(length,
                  [&body](ByteView chunk) { body.insert(body.end(), chunk.begin(), chunk.end()); });
    // Assigned only once complete, so a body that broke off is dropped with the local variable.
    data_ = std::move(body);
  } else {
    std::ofstream file = FileHelper::OpenWrite(SavePath, /*folderCheck=*/true);
    ReceiveChunks(length, [&](ByteView chunk) {
      if (!(file << AsChars(chunk))) ThrowLastFileError("write", SavePath);
    });
    // Closed by hand because the last buffered bytes are written here, and the destructor would
    // hide a failure.
    file.close();
    if (!file) ThrowLastFileError("write", SavePath);
  }
}

void SWebRequest::ReceiveChunks(int length, const std::function<void(ByteView)>& take) {
  std::array<std::uint8_t, kChunkSize> buffer;
  while (downloadBytes_ < length) {
    // Never asks for more than the body has left: 20000 bytes are read with room for 8192, 8192
    // and 3616 when each read fills its buffer.
    const auto room = std::span(buffer).first(std::min(kChunkSize, length - downloadBytes_));
    const std::size_t count = connection_->Receive(room);
    if (count == 0) {
      throw IoError(Format("The body ended after {0} of {1} bytes", downloadBytes(), length));
    }
    take(room.first(count));
    downloadBytes_ += static_cast<int>(count);
  }
}

}  // namespace ZAvedureve::Web
