#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>

namespace platform {

/// Exceeding a limit ends a request as "no answer".
struct HttpSettings {
  /// The trusted certificates, as PEM. Empty: those that SSL_CERT_FILE names, else the system's.
  std::filesystem::path certificateFile;
  std::chrono::milliseconds connectLimit = std::chrono::seconds(10);
  /// The longest time without a byte.
  std::chrono::milliseconds silenceLimit = std::chrono::seconds(30);
  /// In bytes, with the headers.
  std::size_t sizeLimit = 64 << 20;
};

}  // namespace platform
