#pragma once

#include <cstddef>
#include <string>

// The service's pictures, as the bytes of PNG files. Any thread.

namespace dev_service {

const std::string& PortraitPng();

/// One of a few landscapes, which come round again as `number` grows.
const std::string& LandscapePng(std::size_t number);

/// What an upright phone's camera sees of a kiosk: `text` as a QR code, in the middle.
std::string KioskScreenPng(const std::string& text);

}  // namespace dev_service
