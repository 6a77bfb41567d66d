#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace ZAvedureve::Web {

/// A blocking client socket over IPv4. Its operations raise IoError, also when `isAborted` answers
/// true, which they ask at least every 10 ms while they wait.
class TcpConnection {
 public:
  explicit TcpConnection(std::function<bool()> isAborted);
  ~TcpConnection();
  TcpConnection(const TcpConnection&) = delete;
  TcpConnection& operator=(const TcpConnection&) = delete;

  /// False when the time is up. Looking up the name is neither timed nor aborted.
  [[nodiscard]] bool Connect(const std::string& host, int port, std::chrono::seconds timeout);

  void Send(std::string_view bytes);

  /// Until there is a byte to read, or the peer has closed. False when the time is up.
  [[nodiscard]] bool WaitForData(std::chrono::seconds timeout);

  /// Waits for at least one byte, and returns how many were read: 0 when the peer has closed.
  std::size_t Receive(std::span<std::uint8_t> buffer);

 private:
  bool WaitFor(short event, std::chrono::milliseconds timeout = std::chrono::milliseconds::max());
  void ThrowIfAborted() const;

  const std::function<bool()> isAborted_;
  const int socket_;
};

}  // namespace ZAvedureve::Web
