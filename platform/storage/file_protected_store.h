#pragma once

#include <filesystem>
#include <latch>
#include <memory>
#include <thread>

#include "platform/storage/keyring.h"
#include "platform/storage/protected_store.h"

namespace platform {

/// Keeps the secrets in one encrypted file of `folder`. Its random key lives in the keyring, or,
/// while there is none to take it, in an owner-only file beside it. It opens on a thread of its
/// own.
class FileProtectedStore final : public ProtectedStore {
 public:
  /// `keyring` may be null.
  FileProtectedStore(const std::filesystem::path& folder, std::shared_ptr<Keyring> keyring);

  Task<> WhenOpen() const override { return opening_.GetTask(); }
  std::optional<std::string> Read(std::string_view key) const override;
  void Write(std::string_view key, std::string_view text) override;

 private:
  void Open(const std::stop_token& stop);
  std::string ObtainKey(const std::stop_token& stop) const;

  const std::filesystem::path file_, keyFile_;
  const std::shared_ptr<Keyring> keyring_;
  std::string key_;  // Empty when none could be had.
  TextTable table_;
  std::latch open_{1};
  TaskSource<> opening_;
  std::jthread opener_;
};

}  // namespace platform
