#include "dev_service/sample_player.h"

#include <array>

#include "platform/base/date_time.h"
#include "platform/base/format.h"

namespace dev_service {

using namespace platform;

JsonObject SampleUser(std::string_view displayName) {
  return {{"displayName", displayName}, {"photoUrl", kPhotoPath}, {"gender", 0}};
}

JsonObject SampleAttributes() {
  return {{"level", "12"},        {"exp", "7350"},        {"total_game", "128"},
          {"success_game", "97"}, {"rankRating", "1480"}, {"playtime", "153900"}};
}

JsonArray SampleLicenses(std::string_view last) {
  struct License {
    int id;
    std::string_view code, ticket;
    int ticketsLeft;
  };
  const DateTime modified(2024, 3, 1, 9, 0, 0, DateTimeKind::Utc);
  const bool hasChanged = last < modified.ToString("yyyyMMddHHmmssfff");

  JsonArray licenses;
  for (const License& license :
       {License{1, "SEASON-PASS", "play", 10}, {2, "WELCOME", "drink", 1}}) {
    JsonObject entry{{"id", license.id}};
    if (hasChanged) {
      entry["code"] = license.code;
      entry["enable"] = true;
      entry["modified"] = modified.ToIso8601();
      entry["tickets"].emplace_array().push_back(
          JsonObject{{"name", license.ticket}, {"value", license.ticketsLeft}});
    }
    licenses.push_back(std::move(entry));
  }
  return licenses;
}

JsonObject SampleRecord(int position, std::string_view displayName) {
  // In the order of the landscapes that picture them.
  constexpr std::array kGames{"달빛 원정대", "초록 숲의 비밀", "노을 협곡 레이스",
                              "심해 탐험",   "사막의 유적",    "얼음 성 방어전"};
  constexpr std::array kPlaces{"강남점", "홍대점", "판교점", "해운대점"};
  constexpr int kSuccess = 2, kFailed = 3, kTimeOut = 4;
  constexpr std::array kResults{kSuccess, kSuccess, kFailed, kSuccess,
                                kSuccess, kTimeOut, kSuccess};

  const DateTime::Fields today = DateTime::Now().Split();
  const DateTime evening(today.year, today.month, today.day, 20, 40);
  const std::string time = (evening - std::chrono::days(1 + position / 2) -
                            std::chrono::minutes(position % 2 * 180 + position * 37 % 120))
                               .ToIso8601();
  const char* game = kGames[position % kGames.size()];
  const int playerCount = 4 - position % 3;
  const JsonObject summary{{"time", time},
                           {"location", kPlaces[position / 2 % kPlaces.size()]},
                           {"name", game},
                           {"result", kResults[position % kResults.size()]},
                           {"rank", 1 + position * 5 % playerCount},
                           {"score", 5200 + position * 731 % 4000},
                           {"playTime", 900 + (position + 2) * 1130 % 3600},
                           {"contribution", 18.5 + (position + 3) * 29 % 160 / 4.0},
                           {"playerCount", playerCount},
                           {"exp", 40 + position * 13 % 60},
                           {"damage", 1200 + position * 397 % 2500}};
  return {{"id", position + 1},
          {"categoryId", "TavoRec"},
          {"userId", "sample-player"},
          {"userName", displayName},
          {"subject", game},
          {"content", ""},
          {"summary", WriteJson(summary)},
          {"creationTime", time},
          {"modifiedTime", time},
          {"thumbnail", Format("{0}{1}.png", kThumbnailFolder, position)},
          {"commentCount", 0},
          {"hitCount", 0},
          {"goodCount", 0},
          {"badCount", 0},
          {"files", JsonArray()},
          {"groupDocumentId", nullptr},
          {"parentDocumentId", nullptr}};
}

}  // namespace dev_service
