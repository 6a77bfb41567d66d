/*
 * Creates a uniquely named folder under the system's temporary path, fills it on request, and
 * deletes the whole tree on destruction.
 */
#include "tests/support/temporary_folder.h"

#include <cstdlib>

#include "platform/base/error.h"
#include "platform/base/file.h"

namespace tests {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "tavo-test-XXXXXX";
  // mkdtemp overwrites the six X's in place, so name is the real path only after this succeeds.
  if (!mkdtemp(name.data())) throw platform::IoError("Cannot make " + name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  // Taking an error_code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& name,
                                             std::string_view bytes) const {
  std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  platform::ReplaceFile(file, bytes);
  return file;
}

}  // namespace tests
