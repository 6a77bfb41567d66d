/*
 * Picks the user's data folder from the environment and writes owner-only files.
 */
#include "platform/storage/data_folder.h"

#include <cstdlib>

#include "platform/base/error.h"
#include "platform/base/file.h"

namespace platform {

namespace fs = std::filesystem;

fs::path UserDataFolder() {
  const auto folderIn = [](const char* variable) {
    const char* value = std::getenv(variable);
    return fs::path(value ? value : "");
  };
  constexpr std::string_view kName = "tavo-connect";
  // A relative path counts as unset, and an unset variable gives an empty path, which is not
  // absolute either; HOME then decides.
  if (const fs::path data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / kName;
  if (const fs::path home = folderIn("HOME"); !home.empty()) return home / ".local/share" / kName;
  throw IoError("Neither XDG_DATA_HOME nor HOME names a folder");
}

void ReplacePrivateFile(const fs::path& file, std::string_view bytes) {
  std::error_code ignored;  // Writing the file reports a folder that could not be made.
  // The result is true only when a folder was made, so an existing folder keeps its permissions.
  if (fs::create_directories(file.parent_path(), ignored)) {
    fs::permissions(file.parent_path(), fs::perms::owner_all, ignored);
  }
  ReplaceFile(file, bytes, FileAccess::OwnerOnly);
}

}  // namespace platform
