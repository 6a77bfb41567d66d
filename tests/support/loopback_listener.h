#pragma once

namespace tests {

/// A TCP socket that listens on a free loopback port. Until Accept is called, the system completes
/// about `backlog` connections, which hear nothing, and leaves further ones unanswered.
class LoopbackListener {
 public:
  explicit LoopbackListener(int backlog = 128);
  ~LoopbackListener();
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  int Port() const { return port_; }

  /// Waits for a connection, and gives its socket for the caller to close; -1 after Stop.
  int Accept() const;
  /// Any thread.
  void Stop() const;

 private:
  const int socket_;
  int port_ = 0;
};

}  // namespace tests
