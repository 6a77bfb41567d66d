#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>

#include "platform/base/uri.h"
#include "service_client/r_attribute_controller.h"
#include "service_client/r_client.h"
#include "service_client/r_document_controller.h"
#include "service_client/r_license_controller.h"
#include "service_client/r_user_controller.h"

namespace CVA {

/// One application's connection to one host of the service. It needs an HttpFacility, a
/// PreferenceStore and a ProtectedStore in place. The registry, callers and tasks under way share
/// it. The static members are for any thread.
class RApp : public std::enable_shared_from_this<RApp> {
  struct Private {};

 public:
  /// Restores what was saved under `key`, and takes the place of the object that has that key.
  static std::shared_ptr<RApp> Create(platform::Uri hostUri, std::string appId, std::string key);

  /// Drops the default object and makes one with the empty key, which becomes the default object if
  /// its InitAsync succeeds. Logs errors and raises none.
  static platform::Task<bool> InitializeDefaultAsync(platform::Uri hostUri, std::string appId);
  /// Raises NullReferenceError when there is none.
  static std::shared_ptr<RApp> DefaultInstance();
  /// Null when there is none.
  static std::shared_ptr<RApp> FindDefault();
  static bool InitializedDefault();

  RApp(Private, platform::Uri hostUri, std::string appId, std::string key);

  const std::string& Key() const { return key_; }
  const platform::Uri& HostUri() const { return hostUri_; }
  const std::string& AppId() const { return appId_; }
  /// Whether an InitAsync has ever succeeded.
  bool Initialized() const { return initialized_; }

  RClient& Client() { return client_; }
  RUserController& User() { return user_; }
  RAttributeController& UserAttributes() { return userAttributes_; }
  RLicenseController& Licenses() { return licenses_; }
  RDocumentController& Documents() { return documents_; }
  std::array<Utils::BaseController*, 4> GetControllers();

  /// Greets the service, then updates the user and, if one is signed in, the attributes and the
  /// licences. True when the greeting was accepted. Logs errors and raises none.
  platform::Task<bool> InitAsync();

  /// Joins a path to the host URI. A text that begins with "http" stays as it is.
  std::string GetAbsolutePath(std::string_view path) const;

  /// Leaves the registry and stops being the default object. It goes on working for its holders.
  void Dispose();

 private:
  platform::Task<bool> Greet();

  const std::string key_;
  const platform::Uri hostUri_;
  const std::string appId_;
  std::atomic<bool> initialized_ = false;
  RClient client_{*this};
  RUserController user_{*this};
  RAttributeController userAttributes_{*this};
  RLicenseController licenses_{*this};
  RDocumentController documents_{*this};
};

}  // namespace CVA
