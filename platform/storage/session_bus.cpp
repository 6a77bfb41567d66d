/*
 * Judges from the environment and the file system alone, without connecting: a set address
 * variable settles the matter, and only without one is the socket looked for.
 */
#include "platform/storage/session_bus.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace platform::SessionBus {
namespace {

constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";
constexpr const char* kNoAddress = "disabled:";

}  // namespace

bool Exists() {
  if (const char* address = std::getenv(kAddressVariable)) {
    return std::string_view(address) != kNoAddress;
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ignored;
  return runtime && is_socket(std::filesystem::path(runtime) / "bus", ignored);
}

void ForbidLaunching() {
  // From here on Exists() finds the variable and answers false.
  if (!Exists()) setenv(kAddressVariable, kNoAddress, /*replace=*/1);
}

}  // namespace platform::SessionBus
