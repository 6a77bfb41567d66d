/*
 * Runs a one-thread HTTP server on the loopback address. Serve takes one client at a time, records
 * the head of its request, lets the script answer and closes the connection. The mutex guards the
 * recorded requests, which the test reads from its own thread.
 */
#include "tests/fakes/scripted_server.h"

#include <algorithm>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/format.h"

namespace tests {
namespace {

std::string ReadHead(int socket) {
  std::string head;
  for (char byte = 0; !head.ends_with("\r\n\r\n") && recv(socket, &byte, 1, 0) > 0;) head += byte;
  return head;
}

}  // namespace

bool ScriptedServer::Peer::Send(std::string_view bytes) const {
  // MSG_NOSIGNAL turns a client that has hung up into a false result instead of a signal that ends
  // the process.
  return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

void ScriptedServer::Peer::Stall() const { ReadHead(socket_); }

ScriptedServer::ScriptedServer(Script script) : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
  // The port stays 0, so the system picks a free one, which getsockname then writes back.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
      getsockname(listener_, generic, &size) != 0) {
    close(listener_);
    throw platform::IoError("Cannot listen on the loopback address");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread(&ScriptedServer::Serve, this, std::move(script));
}

ScriptedServer::ScriptedServer(std::vector<std::string> answers)
    : ScriptedServer([this, answers = std::move(answers)](const Peer& peer) {
        // The current request is already recorded, so the count starts at 1. With two answers, the
        // third request takes index min(3, 2) - 1 = 1, the last one again.
        peer.Send(answers[std::min(Requests().size(), answers.size()) - 1]);
      }) {}

ScriptedServer::~ScriptedServer() {
  // Wakes the thread out of accept, which then fails and ends the loop. The socket is closed after
  // the join, while nobody uses it.
  shutdown(listener_, SHUT_RDWR);
  thread_.join();
  close(listener_);
}

std::string ScriptedServer::Url(std::string_view path) const {
  return platform::Format("http://127.0.0.1:{0}{1}", port_, path);
}

std::vector<std::string> ScriptedServer::Requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void ScriptedServer::Serve(const Script& script) {
  for (int client = 0; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client)) {
    std::string head = ReadHead(client);
    {
      // Released before the script runs, because the script may call Requests, which takes the
      // same lock.
      const std::lock_guard lock(mutex_);
      requests_.push_back(std::move(head));
    }
    script(Peer(client));
  }
}

}  // namespace tests
