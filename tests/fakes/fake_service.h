#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/service.h"
#include "platform/net/http_facility.h"

namespace tests {

/// The HTTP facility for as long as it lives: the game-centre service on every host, with the
/// development service's sample player and no network or threads. Frame thread only.
class FakeService final : public platform::HttpFacility {
 public:
  enum class Health { Working, Down, Rubbish };

  /// Whoever sends this is signed in.
  static constexpr std::string_view kCookie = ".AspNetCore.Identity.Application=open-sesame";
  static constexpr std::string_view kKioskToken = "kiosk-secret";

  FakeService();

  /// The first so many of the sample player's.
  static platform::JsonArray SampleRecords(int count);
  void SetRecords(platform::JsonArray records);

  /// Until Release, requests whose URL contains `piece` get no answer.
  void Hold(std::string piece = {});
  void Release();

  /// How many of `urls` contain `piece`.
  int Count(std::string_view piece) const;

  platform::Task<std::unique_ptr<platform::HttpResponse>> Send(
      platform::HttpRequest request) override;
  /// A file named after a number is one pixel wider than that; one named "missing" is not found.
  platform::Task<platform::PictureDownload> DownloadPicture(const std::string& url) override;

  Health health = Health::Working;
  platform::JsonObject user, attributes;
  /// Of every request and download, oldest first.
  std::vector<std::string> urls;

 private:
  platform::Task<> Receive(std::string url);
  platform::Task<platform::PictureDownload> Download(std::string url);
  platform::HttpResponse Answer(const platform::HttpRequest& request) const;

  std::string listing_, heldPiece_;
  std::optional<platform::TaskSource<>> hold_;
  platform::ServiceScope<platform::HttpFacility> scope_{*this};
};

}  // namespace tests
