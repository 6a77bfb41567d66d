#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// $XDG_DATA_HOME/tavo-connect, or ~/.local/share/tavo-connect. It need not exist yet.
std::filesystem::path UserDataFolder();

/// As ReplaceFile, with the file and its folder, which is made if need be, for the owner only.
void ReplacePrivateFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace platform
