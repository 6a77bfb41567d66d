#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/date_time.h"
#include "platform/reflect/type.h"

namespace Tavo::Vazodez {

enum class GameResultType : std::int32_t { Waiting, Running, Success, Failed, TimeOut };

constexpr auto NamesOf(GameResultType) {
  return platform::ConsecutiveNames("Waiting", "Running", "Success", "Failed", "TimeOut");
}

/// As the user reads it; empty for a value that has no name.
std::string_view ResultText(GameResultType result);

/// What a record document's summary says of one game.
struct GameRecordInfo {
  static void Describe(platform::TypeBuilder<GameRecordInfo>& type);

  /// Nothing unless the text is a JSON object whose known members fit.
  static std::optional<GameRecordInfo> TryParse(std::string_view json);

  platform::DateTime time;
  std::string location;
  std::string name;
  GameResultType result = GameResultType::Waiting;
  /// The player's placing.
  int rank = 0;
  int score = 0;
  /// In seconds.
  int playTime = 0;
  /// The player's share, in percent.
  float contribution = 0;
  int playerCount = 0;
  int exp = 0;
  int damage = 0;
};

struct GameCenterInfo {
  int id = 0;
  std::string name;
  int totalRoomCount = 0;
  int availableRoomCount = 0;
  int openTime = 0;
  int closeTime = 0;
  std::string telephone;
  std::string map;
};

struct NowGameInfo {
  GameCenterInfo center;
  int roomIndex = 0;
  int playerIndex = 0;
  platform::DateTime expectPlayTime;
  std::string gameName;
};

namespace Utils {

/// That minute of the day 0001-01-01. Raises OutOfRangeError unless it is from 0 to 1439.
inline platform::DateTime IntMinuteToDateTime(int val) { return {1, 1, 1, val / 60, val % 60}; }

}  // namespace Utils
}  // namespace Tavo::Vazodez
