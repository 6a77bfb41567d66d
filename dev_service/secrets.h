#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dev_service {

/// 128 random bits in hexadecimal.
std::string RandomToken();

/// SHA-256 in hexadecimal.
std::string Digest(std::string_view text);

/// Two PEM files.
struct Identity {
  std::filesystem::path certificate, privateKey;
};

/// The self-signed identity of localhost that is kept in `folder`, both made now if need be.
Identity ObtainIdentity(const std::filesystem::path& folder);

}  // namespace dev_service
