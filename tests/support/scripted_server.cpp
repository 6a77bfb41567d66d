/*
 * Serves one client after another on its own thread: accept, read the head, record it, run the
 * script, close.
 */
#include "tests/support/scripted_server.h"

#include <algorithm>

#include <sys/socket.h>
#include <unistd.h>

#include "platform/base/format.h"

namespace tests {
namespace {

std::string ReadHead(int socket) {
  std::string head;
  // Reads single bytes so as to take nothing beyond the blank line. A closed connection ends it
  // early with what has come.
  for (char byte = 0; !head.ends_with("\r\n\r\n") && recv(socket, &byte, 1, 0) > 0;) head += byte;
  return head;
}

}  // namespace

bool ScriptedServer::Peer::Send(std::string_view bytes) const {
  // Without MSG_NOSIGNAL, writing to a client that has gone would raise SIGPIPE and could end the
  // process.
  return send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

void ScriptedServer::Peer::Stall() const { ReadHead(socket_); }

ScriptedServer::ScriptedServer(Script script)
    : thread_(&ScriptedServer::Serve, this, std::move(script)) {}

ScriptedServer::ScriptedServer(std::vector<std::string> answers)
    : ScriptedServer([this, answers = std::move(answers)](const Peer& peer) {
        // The request is already recorded, so the count starts at one. With two answers, the third
        // request gets index min(3, 2) - 1 = 1. The list must not be empty.
        peer.Send(answers[std::min(Requests().size(), answers.size()) - 1]);
      }) {}

ScriptedServer::~ScriptedServer() {
  // Must come before the join, since it ends the wait in Accept.
  listener_.Stop();
  thread_.join();
}

std::string ScriptedServer::Url(std::string_view path) const {
  return platform::Format("http://127.0.0.1:{0}{1}", Port(), path);
}

std::vector<std::string> ScriptedServer::Requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void ScriptedServer::Serve(const Script& script) {
  for (int client = 0; (client = listener_.Accept()) >= 0; close(client)) {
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
