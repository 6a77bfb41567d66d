#include "tests/fakes/fake_service.h"

#include <algorithm>
#include <filesystem>

#include "dev_service/sample_player.h"
#include "platform/base/parse.h"
#include "platform/base/text.h"

namespace tests {

using namespace platform;

namespace {

constexpr std::string_view kPlayer = "하늘";

HttpResponse Reply(int status, std::string body = {}) {
  HttpResponse response;
  response.status = status;
  response.body = std::move(body);
  return response;
}

HttpResponse SignedOut() {
  HttpResponse response = Reply(200);
  response.headers.Add("Set-Cookie",
                       ".AspNetCore.Identity.Application=; expires=Thu, 01 Jan 1970 00:00:00 GMT");
  return response;
}

}  // namespace

FakeService::FakeService()
    : user(dev_service::SampleUser(kPlayer)), attributes(dev_service::SampleAttributes()) {
  SetRecords(SampleRecords(3));
}

JsonArray FakeService::SampleRecords(int count) {
  JsonArray records;
  for (int at = 0; at < count; ++at) records.push_back(dev_service::SampleRecord(at, kPlayer));
  return records;
}

void FakeService::SetRecords(JsonArray records) {
  listing_ = WriteJson(JsonObject{{"result", std::move(records)}});
}

void FakeService::Hold(std::string piece) {
  heldPiece_ = std::move(piece);
  if (!hold_) hold_.emplace();
}

void FakeService::Release() {
  TaskSource<> hold = std::move(hold_.value());
  hold_.reset();
  hold.SetResult();
}

int FakeService::Count(std::string_view piece) const {
  return static_cast<int>(std::ranges::count_if(
      urls, [piece](const std::string& url) { return Contains(url, piece); }));
}

Task<std::unique_ptr<HttpResponse>> FakeService::Send(HttpRequest request) {
  const Task<> received = Receive(request.url);
  co_await received;
  co_return std::make_unique<HttpResponse>(Answer(request));
}

Task<PictureDownload> FakeService::DownloadPicture(const std::string& url) { return Download(url); }

Task<> FakeService::Receive(std::string url) {
  urls.push_back(url);
  if (hold_ && Contains(url, heldPiece_)) co_await hold_->GetTask();
  co_await Delay({});
}

Task<PictureDownload> FakeService::Download(std::string url) {
  const Task<> received = Receive(url);
  co_await received;

  const std::string name = std::filesystem::path(url).stem();
  PictureDownload download;
  if (health != Health::Working || name == "missing") {
    download.error = "Not there";
  } else {
    const int width = TryParse<int>(name).value_or(0) + 1;
    download.picture = std::make_shared<Picture>(width, 1, std::vector<std::uint8_t>(width * 4));
  }
  co_return download;
}

HttpResponse FakeService::Answer(const HttpRequest& request) const {
  const auto asksFor = [&](std::string_view path) { return Contains(request.url, path); };
  if (health == Health::Down) return Reply(HttpResponse::kNoAnswer);
  if (health == Health::Rubbish) return Reply(200, "<html>");
  if (asksFor("/api/App/Init")) return Reply(200, "{}");
  if (!Contains(request.headers.Find("Cookie").value_or(""), kCookie)) return Reply(401);

  if (asksFor("/api/Auth/Me")) return Reply(200, WriteJson(user));
  if (asksFor("/api/Auth/Attributes")) return Reply(200, WriteJson(attributes));
  if (asksFor("/api/Auth/SignOut")) return SignedOut();
  if (asksFor("/api/License/List")) return Reply(200, "[]");
  if (asksFor("/api/Document/List")) return Reply(200, listing_);
  return Reply(request.url.ends_with("?token=" + std::string(kKioskToken)) ? 200 : 404);
}

}  // namespace tests
