#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tavo::Vazodez {

/// The access token of a kiosk's link to the download page of the site `siteDomain`, still escaped
/// as in the link. Nothing for any other text.
std::optional<std::string> KioskTokenOf(std::string_view text, std::string_view siteDomain);

}  // namespace Tavo::Vazodez
