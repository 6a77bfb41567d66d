#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/task.h"
#include "platform/storage/text_table.h"

namespace platform {

/// Secrets by key, encrypted at rest, reached as `Service<ProtectedStore>`. Any thread.
class ProtectedStore {
 public:
  virtual ~ProtectedStore() = default;

  /// Opening may have to wait for the user to unlock a keyring. Read and Write block until then, so
  /// the frame thread awaits this first.
  virtual Task<> WhenOpen() const { co_return; }

  virtual std::optional<std::string> Read(std::string_view key) const = 0;
  /// Committed at once. Raises IoError.
  virtual void Write(std::string_view key, std::string_view text) = 0;
};

/// Forgets everything when it goes.
class MemoryProtectedStore final : public ProtectedStore {
 public:
  std::optional<std::string> Read(std::string_view key) const override { return table_.Find(key); }
  void Write(std::string_view key, std::string_view text) override { table_.Set(key, text); }

 private:
  TextTable table_;
};

}  // namespace platform
