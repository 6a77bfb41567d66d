#pragma once

#include <string_view>

#include "platform/math/quaternion.h"

/// Vectors and rotations in the preference store, as their components joined by commas.
namespace ZAvedureve::PrefStoreEx {

using platform::Quaternion;
using platform::Vector3;

/// A missing or empty text gives `fallback`. A component that is no number reads as 0; too few
/// raise OutOfRangeError. A rotation is not normalised.
Vector3 GetVector3(std::string_view key, Vector3 fallback = Vector3::Zero());
Quaternion GetQuaternion(std::string_view key, Quaternion fallback = Quaternion::Identity());

void SetVector3(std::string_view key, Vector3 value);
void SetQuaternion(std::string_view key, Quaternion value);

void Save();

}  // namespace ZAvedureve::PrefStoreEx
