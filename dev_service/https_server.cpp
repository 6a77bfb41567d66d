#include "dev_service/https_server.h"

#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include <httplib.h>

#include "platform/base/date_time.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace dev_service {
namespace {

using namespace platform;

/// Takes the place of the library's pool, in which idle connections use up the threads and hold up
/// a stop until they time out.
class ConnectionThreads final : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> serve) override {
    const std::lock_guard lock(mutex_);
    connections_.remove_if([](const Connection& connection) { return connection.hasEnded; });
    Connection& connection = connections_.emplace_back(this);
    connection.thread = std::jthread([this, &connection, serve = std::move(serve)] {
      current_ = &connection;
      serve();
      const std::lock_guard lock(mutex_);
      if (connection.socket >= 0) close(std::exchange(connection.socket, -1));
      connection.hasEnded = true;
    });
  }

  void shutdown() override {
    std::list<Connection> ending;  // Joined after the lock is released.
    const std::lock_guard lock(mutex_);
    isStopping_ = true;
    ending.swap(connections_);
    for (const Connection& connection : ending) ::shutdown(connection.socket, SHUT_RDWR);
  }

  /// The TLS library's progress report is the only place where a connection's socket shows.
  static void NoteSocket(const SSL* tls, int progress, int) {
    if (progress != SSL_CB_HANDSHAKE_START) return;
    const std::lock_guard lock(current_->owner->mutex_);
    if (current_->socket < 0) current_->socket = fcntl(SSL_get_fd(tls), F_DUPFD_CLOEXEC, 0);
    if (current_->owner->isStopping_) ::shutdown(current_->socket, SHUT_RDWR);
  }

 private:
  struct Connection {
    ConnectionThreads* owner;
    int socket = -1;  // A duplicate, which stays valid when the library closes its own.
    bool hasEnded = false;
    std::jthread thread;
  };

  static inline thread_local Connection* current_ = nullptr;
  std::mutex mutex_;
  std::list<Connection> connections_;
  bool isStopping_ = false;
};

Request Translate(const httplib::Request& from) {
  Request request{.method = from.method,
                  .target = from.target,
                  .path = from.path,
                  .fields = {from.params.begin(), from.params.end()},
                  .body = from.body,
                  .clientPort = from.remote_port};
  while (request.path.starts_with("//")) request.path.erase(0, 1);
  for (const auto& [name, value] : from.headers) request.headers[ToLower(name)] = value;
  return request;
}

void Translate(Response from, httplib::Response& to) {
  to.status = from.status;
  to.body = std::move(from.body);
  to.headers.insert(from.headers.begin(), from.headers.end());
  to.set_header("Content-Type", from.contentType);
  if (!to.has_header("Date")) {
    to.set_header("Date", DateTime::UtcNow().ToString("ddd, dd MMM yyyy HH:mm:ss") + " GMT");
  }
}

}  // namespace

struct HttpsServer::Listener {
  explicit Listener(const Identity& identity)
      : server(identity.certificate.c_str(), identity.privateKey.c_str()) {}

  httplib::SSLServer server;
  int socket = -1, port = 0;
  std::jthread thread;
};

HttpsServer::HttpsServer(const Identity& identity, int port, Handler handler)
    : listener_(std::make_unique<Listener>(identity)) {
  httplib::SSLServer& server = listener_->server;
  if (!server.is_valid()) throw IoError("Cannot use " + identity.certificate.string());

  const auto answer = [handler = std::move(handler)](const httplib::Request& request,
                                                     httplib::Response& response) {
    Translate(handler(Translate(request)), response);
  };
  server.Get(".*", answer).Post(".*", answer);
  server.new_task_queue = [] { return new ConnectionThreads; };
  SSL_CTX_set_info_callback(server.ssl_context(), ConnectionThreads::NoteSocket);
  server.set_tcp_nodelay(true).set_keep_alive_max_count(SIZE_MAX).set_payload_max_length(1 << 20);
  // The library's own options would let a second service share the port unnoticed.
  server.set_socket_options([this](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    fcntl(socket, F_SETFD, FD_CLOEXEC);
    listener_->socket = socket;
  });

  const std::string loopback = "127.0.0.1";
  listener_->port = port == 0 ? server.bind_to_any_port(loopback) : port;
  if (listener_->port < 0 || (port != 0 && !server.bind_to_port(loopback, port))) {
    throw IoError(Format("Cannot listen on port {0}", port));
  }
  listen(listener_->socket, SOMAXCONN);  // The library's backlog is five.
  listener_->thread = std::jthread([&server] { server.listen_after_bind(); });
}

// Unlike the library's stop, this also works before its thread has begun to accept.
HttpsServer::~HttpsServer() { shutdown(listener_->socket, SHUT_RDWR); }

int HttpsServer::Port() const { return listener_->port; }

}  // namespace dev_service
