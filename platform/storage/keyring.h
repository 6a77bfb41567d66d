#pragma once

#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace platform {

/// Where the desktop keeps secrets. A call may block, while the user is asked to unlock it, until
/// a stop is requested.
class Keyring {
 public:
  virtual ~Keyring() = default;

  /// The keyring of the user's desktop session; null outside of one.
  static std::shared_ptr<Keyring> OfDesktop();

  /// Nothing also when the keyring cannot be reached.
  virtual std::optional<std::string> Find(const std::string& name, std::stop_token stop) = 0;
  /// False when the keyring cannot be reached or refuses.
  virtual bool Keep(const std::string& name, const std::string& secret, std::stop_token stop) = 0;
};

}  // namespace platform
