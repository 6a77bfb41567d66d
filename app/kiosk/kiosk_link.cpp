#include "app/kiosk/kiosk_link.h"

#include <algorithm>
#include <array>

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/base/uri.h"

namespace Tavo::Vazodez {

using namespace platform;
namespace {

bool LeadsToDownloadPage(std::string_view text, std::string_view siteDomain) {
  constexpr std::array kBeginnings{"https://www.", "http://www.", "http://"};
  return std::ranges::any_of(kBeginnings, [&](const char* beginning) {
    return text.starts_with(Format("{0}{1}/download-tavo-connect", beginning, siteDomain));
  });
}

}  // namespace

std::optional<std::string> KioskTokenOf(std::string_view text, std::string_view siteDomain) {
  if (!LeadsToDownloadPage(text, siteDomain)) return std::nullopt;
  const std::optional<Uri> link = Uri::TryParse(text);
  if (!link || !link->Query().starts_with('?')) return std::nullopt;

  for (const std::string_view pair : Split(std::string_view(link->Query()).substr(1), '&')) {
    const std::vector<std::string_view> parts = Split(pair, '=');
    if (parts.size() == 2 && parts[0] == "access_token") return std::string(parts[1]);
  }
  return std::nullopt;
}

}  // namespace Tavo::Vazodez
