#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/loopback_listener.h"

namespace tests {

/// A server on a free loopback port that answers HTTP requests with whatever bytes it is told to,
/// one connection at a time.
class ScriptedServer {
 public:
  class Peer {
   public:
    explicit Peer(int socket) : socket_(socket) {}

    /// False once the client has gone.
    bool Send(std::string_view bytes) const;
    /// Stays silent until the client closes the connection.
    void Stall() const;

   private:
    int socket_;
  };

  /// Runs on the server's thread after a request's head; the connection closes when it returns.
  using Script = std::function<void(const Peer& peer)>;

  explicit ScriptedServer(Script script);
  /// Gives these answers in turn, and the last one from then on.
  explicit ScriptedServer(std::vector<std::string> answers);
  /// Its clients must have gone.
  ~ScriptedServer();

  int Port() const { return listener_.Port(); }
  std::string Url(std::string_view path = "/") const;
  /// The head of each request so far.
  std::vector<std::string> Requests() const;

 private:
  void Serve(const Script& script);

  LoopbackListener listener_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace tests
