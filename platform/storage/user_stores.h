#pragma once

#include "platform/base/service.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_preference_store.h"
#include "platform/storage/file_protected_store.h"

namespace platform {

/// Opens both stores and puts them in place for its own lifetime. Make it before the engine.
class UserStores {
 public:
  /// In the user's data folder, with the desktop's keyring.
  UserStores() : UserStores(UserDataFolder(), Keyring::OfDesktop()) {}
  explicit UserStores(const std::filesystem::path& folder, std::shared_ptr<Keyring> keyring = {})
      : preferences_(folder), secrets_(folder, std::move(keyring)) {}

 private:
  FilePreferenceStore preferences_;
  FileProtectedStore secrets_;
  ServiceScope<PreferenceStore> preferenceScope_{preferences_};
  ServiceScope<ProtectedStore> secretScope_{secrets_};
};

}  // namespace platform
