#pragma once

#include <string_view>

#include "platform/base/json.h"

// What the service knows of its one player, whatever name they sign in with.

namespace dev_service {

inline constexpr std::string_view kPhotoPath = "/images/photo.png";
/// Followed by a record's number and ".png".
inline constexpr std::string_view kThumbnailFolder = "/images/records/";

platform::JsonObject SampleUser(std::string_view displayName);
platform::JsonObject SampleAttributes();

/// Licences that have not changed since `last`, a UTC "yyyyMMddHHmmssfff", are only their ids.
platform::JsonArray SampleLicenses(std::string_view last);

/// The game record at `position` in the list, which begins with the newest.
platform::JsonObject SampleRecord(int position, std::string_view displayName);

}  // namespace dev_service
