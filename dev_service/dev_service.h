#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "dev_service/https_server.h"
#include "dev_service/kiosk.h"
#include "dev_service/sign_ins.h"

namespace dev_service {

inline constexpr std::string_view kSignInCookie = ".AspNetCore.Identity.Application";

struct Options {
  /// Holds the certificate, the sign-ins and the kiosk's picture. Made if need be.
  std::filesystem::path folder;
  /// 0 takes a free one.
  int port = 0;
  int recordCount = 24;
};

/// A game-centre service on loopback, for development and tests. It listens from its construction
/// on. Start and Stop belong to the thread that made it; the rest is for any thread.
class DevService {
 public:
  /// Answers in the service's place, or gives nothing to let it answer. Called on its threads.
  using Interceptor = std::function<std::optional<Response>(const Request&)>;

  /// Raises IoError.
  explicit DevService(const Options& options);

  /// Cuts all connections and refuses new ones, until Start listens on the same port again.
  void Stop();
  void Start();

  int Port() const { return port_; }
  /// "https://localhost:port/".
  std::string Url() const;
  /// What a client has to trust, as PEM.
  const std::filesystem::path& CertificateFile() const { return identity_.certificate; }

  /// Signs in without a browser, and returns the sign-in cookie as "name=value".
  std::string SignIn(std::string_view displayName);

  /// A copy of the kiosk as it is now, with its token, link and picture file.
  Kiosk CurrentKiosk() const;

  void SetRecordCount(int count);
  void SetAttribute(std::string_view key, std::string_view value);

  /// Replaces the interceptor; an empty one removes it.
  void Intercept(Interceptor interceptor);
  /// An interceptor that answers everything with status 200 and a body that is of no use.
  static std::optional<Response> Rubbish(const Request& request);

 private:
  Response Answer(const Request& request);
  Response AnswerBrowser(const Request& request);
  Response AnswerSignInForm(const Request& request);
  Response AnswerApi(const Request& request);
  Response AuthoriseKiosk(const Request& request, const std::string& displayName);
  Response ListDocuments(const Request& request, const std::string& displayName);

  const Identity identity_;
  int port_;

  mutable std::mutex mutex_;
  SignIns signIns_;
  Kiosk kiosk_;
  platform::JsonObject attributes_;
  int recordCount_;
  std::string listingKey_, listing_;  // The app asks for the same long list every second.
  std::shared_ptr<Interceptor> interceptor_;

  std::optional<HttpsServer> server_;  // Last, so that its threads end first.
};

}  // namespace dev_service
