#pragma once

#include <filesystem>

#include "platform/storage/preference_store.h"

namespace platform {

/// Keeps the preferences in one file of `folder`. Changes that are unsaved when it goes are saved.
class FilePreferenceStore final : public PreferenceStore {
 public:
  explicit FilePreferenceStore(const std::filesystem::path& folder);
  ~FilePreferenceStore() override;

  void Save() override;

 private:
  const std::filesystem::path file_;
};

}  // namespace platform
