#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/json.h"

namespace dev_service {

/// Who is signed in, kept in a file that holds only digests of the cookies.
class SignIns {
 public:
  explicit SignIns(std::filesystem::path file);

  /// Returns the value for the new sign-in's cookie.
  std::string Add(std::string_view displayName);
  void Remove(std::string_view cookie);
  std::optional<std::string> DisplayNameOf(std::string_view cookie) const;

 private:
  void Save() const;

  const std::filesystem::path file_;
  platform::JsonObject namesByDigest_;
};

}  // namespace dev_service
