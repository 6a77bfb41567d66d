#pragma once

#include <string>

#include "framework/runtime/web/s_http_status_code.h"
#include "framework/runtime/web/tcp_connection.h"
#include "platform/net/http_message.h"

namespace ZAvedureve::Web {

/// What an answer says ahead of its body.
struct ResponseHead {
  /// Reads up to the body and no further. Raises an error for a head that is cut short, malformed
  /// or longer than 64 KB, repeats a header or gives no length; what came before the fault is kept.
  void ReadFrom(TcpConnection& connection);

  SHttpStatusCode code{};
  std::string description;
  platform::HttpHeaders headers;
  int contentLength = 0;
};

}  // namespace ZAvedureve::Web
