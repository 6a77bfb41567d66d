/*
 * Gives a non-blocking socket blocking operations that can still be aborted. Connect, Send and
 * Receive let the system call return at once and leave the waiting to WaitFor, which sleeps in
 * short polls and asks isAborted_ before each. Connect has to succeed before anything is sent or
 * received.
 */
#include "framework/runtime/web/tcp_connection.h"

#include <cerrno>
#include <system_error>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/format.h"
#include "platform/base/scope_exit.h"

namespace ZAvedureve::Web {

using platform::Format;
using platform::IoError;
using platform::ScopeExit;
using platform::ToText;

namespace {

constexpr std::chrono::milliseconds kPollPeriod(10);

// Takes the error code as an argument, since Connect also reports one that does not come from
// errno.
[[noreturn]] void ThrowSocketError(std::string_view verb, int error) {
  throw IoError(Format("Cannot {0}: {1}", verb, std::generic_category().message(error)));
}

}  // namespace

TcpConnection::TcpConnection(std::function<bool()> isAborted)
    : isAborted_(std::move(isAborted)),
      socket_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  if (socket_ < 0) ThrowSocketError("open a socket", errno);
}

TcpConnection::~TcpConnection() {
  shutdown(socket_, SHUT_RDWR);
  close(socket_);
}

bool TcpConnection::Connect(const std::string& host, int port, std::chrono::seconds timeout) {
  ThrowIfAborted();
  const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
  addrinfo* address = nullptr;
  if (const int error = getaddrinfo(host.c_str(), ToText(port).c_str(), &wanted, &address)) {
    throw IoError(Format("Cannot resolve {0}: {1}", host, gai_strerror(error)));
  }
  const ScopeExit freer([address] { freeaddrinfo(address); });

  // EINPROGRESS is the normal result on a non-blocking socket: the connection is still being made.
  // Only the first address found is tried.
  if (connect(socket_, address->ai_addr, address->ai_addrlen) != 0 && errno != EINPROGRESS) {
    ThrowSocketError("connect", errno);
  }
  if (!WaitFor(POLLOUT, timeout)) return false;

  // The socket also becomes writable when connecting has failed, so the outcome must be read from
  // SO_ERROR.
  int error = 0;
  socklen_t size = sizeof error;
  if (getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
  if (error != 0) ThrowSocketError("connect", error);
  return true;
}

void TcpConnection::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    WaitFor(POLLOUT);
    // The socket may take only part of the bytes, and the loop sends the rest. MSG_NOSIGNAL turns
    // a closed peer into an error instead of a signal that would end the process.
    const ssize_t count = send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count >= 0) {
      bytes.remove_prefix(count);
    } else if (errno != EAGAIN) {
      ThrowSocketError("send", errno);
    }
  }
}

bool TcpConnection::WaitForData(std::chrono::seconds timeout) { return WaitFor(POLLIN, timeout); }

// The buffer must not be empty, or the 0 returned would look like a closed peer. The check up
// front matters while data keeps arriving, as WaitFor is then not reached.
std::size_t TcpConnection::Receive(std::span<std::uint8_t> buffer) {
  ThrowIfAborted();
  while (true) {
    const ssize_t count = recv(socket_, buffer.data(), buffer.size(), 0);
    if (count >= 0) return count;
    if (errno != EAGAIN) ThrowSocketError("receive", errno);
    WaitFor(POLLIN);
  }
}

// Periods are counted rather than timed, so that a suspended app does not wake up to a time-out.
bool TcpConnection::WaitFor(short event, std::chrono::milliseconds timeout) {
  // At least one poll is made, even for a timeout of zero. A timeout of 30 ms allows four, as the
  // count passes at 10, 20 and 30 and stops at 40.
  std::chrono::milliseconds waited(0);
  do {
    ThrowIfAborted();
    pollfd watched{.fd = socket_, .events = event};
    // Errors and hang-ups count as ready too, and the caller's next socket call reports them.
    if (poll(&watched, 1, kPollPeriod.count()) > 0) return true;
    waited += kPollPeriod;
  } while (waited <= timeout);
  return false;
}

void TcpConnection::ThrowIfAborted() const {
  if (isAborted_()) throw IoError("The transfer was aborted");
}

}  // namespace ZAvedureve::Web
