/*
 * Opens a listening socket on the loopback address and wakes a waiting Accept on Stop.
 */
#include "tests/support/loopback_listener.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/error.h"

namespace tests {

LoopbackListener::LoopbackListener(int backlog) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  // The port is left at zero, so the system picks a free one, which getsockname reads back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(socket_, generic, size) != 0 || listen(socket_, backlog) != 0 ||
      getsockname(socket_, generic, &size) != 0) {
    // A constructor that throws runs no destructor, so the socket is closed here.
    close(socket_);
    throw platform::IoError("Cannot listen on the loopback address");
  }
  port_ = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener() { close(socket_); }

int LoopbackListener::Accept() const { return accept(socket_, nullptr, nullptr); }

void LoopbackListener::Stop() const { shutdown(socket_, SHUT_RDWR); }

}  // namespace tests
