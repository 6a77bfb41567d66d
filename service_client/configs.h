#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace CVA::Utils {

/// The service client's way to the preference store.
class Configs {
 public:
  /// Stores the text, or deletes the key for none, and saves at once. Raises IoError.
  static void SetString(std::string_view key, std::optional<std::string_view> text);
  static std::optional<std::string> GetString(std::string_view key,
                                              std::optional<std::string> def = std::nullopt);
};

}  // namespace CVA::Utils
