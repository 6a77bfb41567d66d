#pragma once

#include <string_view>

#include "platform/math/quaternion.h"

/// Vectors and rotations in the preference store, as their components joined by commas.
namespace ZAvedureve::PrefStoreEx {

/// A missing or empty text gives `fallback`. A component that is no number reads as 0; too few
/// raise OutOfRangeError. A rotation is not normalised.
platform::Vector3 GetVector3(std::string_view key,
                             platform::Vector3 fallback = platform::Vector3::Zero());
platform::Quaternion GetQuaternion(
    std::string_view key, platform::Quaternion fallback = platform::Quaternion::Identity());

void SetVector3(std::string_view key, platform::Vector3 value);
void SetQuaternion(std::string_view key, platform::Quaternion value);

void Save();

}  // namespace ZAvedureve::PrefStoreEx
