#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace dev_service {

/// The game centre's kiosk. It shows one code at a time, and a new one once that has been used.
class Kiosk {
 public:
  enum class Verdict { Accepted, AlreadyUsed, Unknown };

  /// The current code is kept in `pictureFile`.
  explicit Kiosk(std::filesystem::path pictureFile);

  Verdict Authorise(const std::string& token, const std::string& displayName);

  const std::string& Token() const { return token_; }
  std::string Link() const;
  const std::filesystem::path& PictureFile() const { return pictureFile_; }
  std::size_t AuthorisationCount() const { return usedTokens_.size(); }
  /// Who authorised it last; empty at first.
  const std::string& Guest() const { return guest_; }

 private:
  void ShowNewCode();

  const std::filesystem::path pictureFile_;
  std::string token_, guest_;
  std::set<std::string> usedTokens_;
};

}  // namespace dev_service
