#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The content of a store: texts by key, and whether its file still holds the same. Any thread.
class TextTable {
 public:
  /// Turns the table's bytes into the file's, or back. Empty where they are the same.
  using Coding = std::function<std::string(std::string_view)>;

  std::optional<std::string> Find(std::string_view key) const;
  void Set(std::string_view key, std::string_view text);
  void Erase(std::string_view key);

  /// A missing file counts as empty; so does an unreadable one, which is reported on the console.
  void Load(const std::filesystem::path& file, const Coding& decode = {});

  /// Replaces the file, for its owner only, unless nothing has changed. Raises IoError.
  void Save(const std::filesystem::path& file, const Coding& encode = {});

 private:
  using Texts = std::map<std::string, std::string, std::less<>>;

  static std::string ToLines(const Texts& texts);
  static Texts FromLines(std::string_view lines);

  mutable std::mutex mutex_;
  Texts texts_, saved_;
};

}  // namespace platform
