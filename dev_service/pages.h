#pragma once

#include <string>
#include <string_view>

#include "dev_service/kiosk.h"

// The service's web pages, as HTML.

namespace dev_service {

/// Posts the fields "displayName" and "antiforgery" to its own address. `problem` may be empty.
std::string SignInPage(std::string_view antiforgery, std::string_view problem);

std::string SignedInPage();

/// Loads itself anew when "/Kiosk/Count" tells of another authorisation.
std::string KioskPage(const Kiosk& kiosk);

}  // namespace dev_service
