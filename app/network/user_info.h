#pragma once

#include <atomic>
#include <string>

#include "app/play_time.h"
#include "service_client/r_user_controller.h"

namespace Tavo::Vazodez {

/// The profile that the pages show. Any thread may read the numbers.
class UserInfo {
 public:
  /// Of the signed-in user; empty, or Unknown, without one. Frame thread only.
  std::string Name() const { return SignedInUser().DisplayName; }
  std::string PhotoUrl() const { return SignedInUser().PhotoUrl; }
  CVA::GenderType Gender() const { return SignedInUser().Gender; }

  int GetPlayTimeHour() const { return PlayTimeHours(PlayTime); }
  int GetPlayTimeMinute() const { return PlayTimeMinutes(PlayTime); }

  std::atomic<int> Level = 0;
  /// Since the first level.
  std::atomic<int> Exp = 0;
  /// In seconds.
  std::atomic<int> PlayTime = 0;
  std::atomic<int> TotalGame = 0, SuccessGame = 0;
  std::atomic<int> RankRating = 0;

 private:
  static CVA::RUser SignedInUser();
};

}  // namespace Tavo::Vazodez
