/*
 * Reads whole files and replaces them in one step through POSIX calls, turning the errno of a
 * failed call into an exception.
 */
#include "platform/base/file.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/format.h"
#include "platform/base/scope_exit.h"

namespace platform {
namespace {

bool WriteAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    // One write may take only part of the bytes, so the loop goes on with the rest.
    const ssize_t count = TEMP_FAILURE_RETRY(write(file, bytes.data(), bytes.size()));
    if (count < 0) return false;
    bytes.remove_prefix(count);
  }
  return true;
}

}  // namespace

void ThrowLastFileError(std::string_view verb, const std::filesystem::path& path) {
  // Kept first, because the calls below may change errno.
  const int error = errno;
  const std::string reason = std::generic_category().message(error);
  const std::string message = Format("Cannot {0} {1}: {2}", verb, path.string(), reason);
  if (error == ENOENT) throw FileNotFoundError(message);
  throw IoError(message);
}

bool FileExists(const std::filesystem::path& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

std::string ReadFile(const std::filesystem::path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) ThrowLastFileError("read", path);
  const ScopeExit closer([file] { close(file); });

  std::string bytes;
  std::array<char, 16384> chunk;
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(file, chunk.data(), chunk.size()))) {
    if (count < 0) ThrowLastFileError("read", path);
    bytes.append(chunk.data(), count);
  }
  return bytes;
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
  // The draft lies in the target's own folder, since rename can't cross file systems.
  std::string draft = path.string() + ".XXXXXX";
  const int file = mkostemp(draft.data(), O_CLOEXEC);
  if (file < 0) ThrowLastFileError("write", path);
  // After a successful rename the draft's name is gone, so unlink then finds nothing to remove.
  const ScopeExit cleaner([&] {
    close(file);
    unlink(draft.c_str());
  });

  const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
  // The order matters: the bytes must reach the disk before the path points at them, or a crash
  // could leave an incomplete file.
  if (fchmod(file, mode) != 0 || !WriteAll(file, bytes) || fsync(file) != 0 ||
      rename(draft.c_str(), path.c_str()) != 0) {
    ThrowLastFileError("write", path);
  }
}

}  // namespace platform
