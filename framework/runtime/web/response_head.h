#pragma once

#include <string>

#include "framework/runtime/web/http_headers.h"
#include "framework/runtime/web/s_http_status_code.h"
#include "framework/runtime/web/tcp_connection.h"

namespace ZAvedureve::Web {

/// What an answer says ahead of its body.
struct ResponseHead {
  /// Reads up to the body and no further. Raises IoError, or FormatError for a head that is
  /// malformed, is longer than 64 KB or gives no length; what came before the fault is kept.
  void ReadFrom(TcpConnection& connection);

  SHttpStatusCode code{};
  std::string description;
  HttpHeaders headers;
  int contentLength = 0;
};

}  // namespace ZAvedureve::Web
