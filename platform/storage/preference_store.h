#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/text_table.h"

namespace platform {

/// Texts by key that outlast the process, reached as `Service<PreferenceStore>`. Not for secrets.
/// Any thread.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  std::optional<std::string> GetString(std::string_view key) const { return table_.Find(key); }
  void SetString(std::string_view key, std::string_view text) { table_.Set(key, text); }
  void DeleteKey(std::string_view key) { table_.Erase(key); }

  /// Writes the changes out, if there are any. Raises IoError, and then keeps them for next time.
  virtual void Save() = 0;

 protected:
  TextTable table_;
};

/// Forgets everything when it goes.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  void Save() override {}
};

}  // namespace platform
