#include "dev_service/kiosk.h"

#include "dev_service/artwork.h"
#include "dev_service/secrets.h"
#include "platform/base/file.h"

namespace dev_service {

Kiosk::Kiosk(std::filesystem::path pictureFile) : pictureFile_(std::move(pictureFile)) {
  ShowNewCode();
}

Kiosk::Verdict Kiosk::Authorise(const std::string& token, const std::string& displayName) {
  if (token != token_) return usedTokens_.contains(token) ? Verdict::AlreadyUsed : Verdict::Unknown;
  usedTokens_.insert(token);
  guest_ = displayName;
  ShowNewCode();
  return Verdict::Accepted;
}

std::string Kiosk::Link() const {
  return "https://www.tavo.example/download-tavo-connect?access_token=" + token_;
}

void Kiosk::ShowNewCode() {
  token_ = RandomToken();
  platform::ReplaceFile(pictureFile_, KioskScreenPng(Link()), platform::FileAccess::OwnerOnly);
}

}  // namespace dev_service
