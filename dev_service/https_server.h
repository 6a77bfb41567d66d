#pragma once

#include <functional>
#include <memory>

#include "dev_service/messages.h"
#include "dev_service/secrets.h"

namespace dev_service {

/// Serves HTTPS on loopback for its own lifetime, with a thread for each connection. Its end cuts
/// the open connections and waits for the handlers that are running.
class HttpsServer {
 public:
  using Handler = std::function<Response(const Request&)>;

  /// Port 0 takes a free one. Raises IoError.
  HttpsServer(const Identity& identity, int port, Handler handler);
  ~HttpsServer();

  int Port() const;

 private:
  struct Listener;

  std::unique_ptr<Listener> listener_;
};

}  // namespace dev_service
