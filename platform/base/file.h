#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/error.h"

namespace platform {

struct FileNotFoundError : IoError {
  using IoError::IoError;
};

/// Raises what `errno` tells of an attempt to `verb` a file: FileNotFoundError or another IoError.
[[noreturn]] void ThrowLastFileError(std::string_view verb, const std::filesystem::path& path);

/// False also for a folder, and for a path that cannot be looked at.
bool FileExists(const std::filesystem::path& path);

/// A file's bytes. Raises IoError.
std::string ReadFile(const std::filesystem::path& path);

enum class FileAccess { Everyone, OwnerOnly };

/// Writes a file so that a reader, or a crash at any moment, finds either the old or the new bytes.
/// Raises IoError.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                 FileAccess access = FileAccess::Everyone);

}  // namespace platform
