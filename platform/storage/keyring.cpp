/*
 * Looks up and stores secrets through libsecret's blocking calls. Both calls go through
 * Cancellably, which ties a stop token to the library's own cancelling. Failures are not told
 * apart: a lookup gives nothing and a store gives false.
 */
#include "platform/storage/keyring.h"

#include <libsecret/secret.h>

#include "platform/base/scope_exit.h"
#include "platform/storage/session_bus.h"

namespace platform {
namespace {

constexpr SecretSchema kSchema{.name = "example.tavo.connect",
                               .flags = SECRET_SCHEMA_NONE,
                               .attributes = {{"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

/// Runs a call of the library so that a request to stop cancels it.
template <class Call>
auto Cancellably(const std::stop_token& stop, Call call) {
  GCancellable* cancellable = g_cancellable_new();
  const ScopeExit releaser([cancellable] { g_object_unref(cancellable); });
  // Declared after `releaser`, so it is destroyed first; its destructor waits for a callback
  // running on another thread, which therefore never touches a released object. If a stop was
  // requested earlier, the callback runs right here and the call starts out cancelled.
  const std::stop_callback canceller(stop, [cancellable] { g_cancellable_cancel(cancellable); });
  return call(cancellable);
}

class SecretServiceKeyring final : public Keyring {
 public:
  std::optional<std::string> Find(const std::string& name, std::stop_token stop) override {
    gchar* secret = Cancellably(stop, [&](GCancellable* cancellable) {
      return secret_password_lookup_sync(&kSchema, cancellable, nullptr, "name", name.c_str(),
                                         nullptr);
    });
    if (!secret) return std::nullopt;
    const ScopeExit releaser([secret] { secret_password_free(secret); });
    // The returned string is a copy, made before `releaser` frees the library's own.
    return secret;
  }

  bool Keep(const std::string& name, const std::string& secret, std::stop_token stop) override {
    return Cancellably(stop, [&](GCancellable* cancellable) {
      // Storing under a name that is already there updates that item, so a later Find gives the
      // new secret.
      return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Tavo Connect",
                                        secret.c_str(), cancellable, nullptr, "name", name.c_str(),
                                        nullptr);
    });
  }
};

}  // namespace

std::shared_ptr<Keyring> Keyring::OfDesktop() {
  return SessionBus::Exists() ? std::make_shared<SecretServiceKeyring>() : nullptr;
}

}  // namespace platform
