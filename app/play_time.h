#pragma once

namespace Tavo::Vazodez {

/// Of a play time in seconds: the whole hours, and the whole minutes beyond them. Both round toward
/// zero.
constexpr int PlayTimeHours(int seconds) { return seconds / 3600; }
constexpr int PlayTimeMinutes(int seconds) { return seconds / 60 % 60; }

}  // namespace Tavo::Vazodez
