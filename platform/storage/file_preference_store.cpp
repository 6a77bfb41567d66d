/*
 * Loads the preference table when constructed and writes it back on Save and on destruction.
 */
#include "platform/storage/file_preference_store.h"

#include "platform/base/console.h"

namespace platform {

FilePreferenceStore::FilePreferenceStore(const std::filesystem::path& folder)
    : file_(folder / "preferences") {
  table_.Load(file_);
}

FilePreferenceStore::~FilePreferenceStore() {
  // An exception leaving a destructor would end the program.
  RunGuarded([this] { Save(); });
}

void FilePreferenceStore::Save() { table_.Save(file_); }

}  // namespace platform
