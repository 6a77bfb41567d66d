#include "dev_service/sign_ins.h"

#include "dev_service/secrets.h"
#include "platform/base/console.h"
#include "platform/base/file.h"

namespace dev_service {

using namespace platform;

SignIns::SignIns(std::filesystem::path file) : file_(std::move(file)) {
  if (exists(file_)) RunGuarded([this] { namesByDigest_ = AsObject(ParseJson(ReadFile(file_))); });
}

std::string SignIns::Add(std::string_view displayName) {
  std::string cookie = RandomToken();
  namesByDigest_[Digest(cookie)] = displayName;
  Save();
  return cookie;
}

void SignIns::Remove(std::string_view cookie) {
  namesByDigest_.erase(Digest(cookie));
  Save();
}

std::optional<std::string> SignIns::DisplayNameOf(std::string_view cookie) const {
  const Json* name = namesByDigest_.if_contains(Digest(cookie));
  return name ? std::optional(std::string(AsText(*name))) : std::nullopt;
}

void SignIns::Save() const { ReplaceFile(file_, WriteJson(namesByDigest_), FileAccess::OwnerOnly); }

}  // namespace dev_service
