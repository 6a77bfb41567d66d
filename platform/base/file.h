#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// A file's bytes. Raises IoError.
std::string ReadFile(const std::filesystem::path& path);

enum class FileAccess { Everyone, OwnerOnly };

/// Writes a file so that a reader, or a crash at any moment, finds either the old or the new bytes.
/// Raises IoError.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                 FileAccess access = FileAccess::Everyone);

}  // namespace platform
