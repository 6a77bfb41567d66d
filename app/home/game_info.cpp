#include "app/home/game_info.h"

#include "platform/reflect/json_mapper.h"
#include "platform/reflect/type_builder.h"

namespace Tavo::Vazodez {

using namespace platform;

std::string_view ResultText(GameResultType result) {
  switch (result) {
    case GameResultType::Waiting: return "게임 시작 대기 중..";
    case GameResultType::Running: return "게임 중..";
    case GameResultType::Success: return "성공";
    case GameResultType::Failed: return "실패";
    case GameResultType::TimeOut: return "시간초과";
  }
  return {};
}

void GameRecordInfo::Describe(TypeBuilder<GameRecordInfo>& type) {
  type.Field("time", &GameRecordInfo::time)
      .Field("location", &GameRecordInfo::location)
      .Field("name", &GameRecordInfo::name)
      .Field("result", &GameRecordInfo::result)
      .Field("rank", &GameRecordInfo::rank)
      .Field("score", &GameRecordInfo::score)
      .Field("playTime", &GameRecordInfo::playTime)
      .Field("contribution", &GameRecordInfo::contribution)
      .Field("playerCount", &GameRecordInfo::playerCount)
      .Field("exp", &GameRecordInfo::exp)
      .Field("damage", &GameRecordInfo::damage);
}

std::optional<GameRecordInfo> GameRecordInfo::TryParse(std::string_view json) {
  try {
    GameRecordInfo info;
    JsonMapper().Read(ParseJson(json), Instance::Of(info));
    return info;
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace Tavo::Vazodez
