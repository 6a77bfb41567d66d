/*
 * Runs an HTTPS service on localhost that answers an app with sample data: a sign-in form for the
 * browser, a JSON interface for those signed in by cookie, and a kiosk with a QR code. The server
 * hands each request to Answer, which asks the interceptor first, then serves pictures, and passes
 * the rest to AnswerApi or AnswerBrowser. These two and the functions they call run with mutex_
 * held, which also guards the setters that change the service from outside.
 */
#include "dev_service/dev_service.h"

#include <algorithm>

#include "dev_service/artwork.h"
#include "dev_service/pages.h"
#include "dev_service/sample_player.h"
#include "platform/base/file.h"
#include "platform/base/format.h"
#include "platform/base/parse.h"

namespace dev_service {
namespace {

using namespace platform;

constexpr std::string_view kAntiforgeryCookie = ".Tavo.Antiforgery";
constexpr int kFound = 302, kBadRequest = 400, kUnauthorized = 401, kNotFound = 404,
              kConflict = 409;

Response JsonResponse(const Json& value) { return {.body = WriteJson(value)}; }
Response PngResponse(std::string bytes) { return {200, std::move(bytes), "image/png"}; }
Response HtmlResponse(std::string page, int status = 200) {
  return {status, std::move(page), "text/html; charset=utf-8"};
}

// An empty value stands for removal: the expiry in the past makes the browser drop the cookie.
Response WithCookie(Response response, std::string_view name, std::string_view value) {
  const char* expiry = value.empty() ? "; expires=Thu, 01 Jan 1970 00:00:00 GMT" : "";
  response.headers.emplace_back(
      "Set-Cookie",
      Format("{0}={1}{2}; path=/; secure; samesite=lax; httponly", name, value, expiry));
  return response;
}

// The same fresh token goes into the page and the cookie, and AnswerSignInForm compares the two.
// Each showing of the form replaces the cookie, so a form opened earlier in the same browser is
// turned down.
Response SignInForm(int status = 200, std::string_view problem = {}) {
  const std::string antiforgery = RandomToken();
  return WithCookie(HtmlResponse(SignInPage(antiforgery, problem), status), kAntiforgeryCookie,
                    antiforgery);
}

Response AnswerPicture(std::string_view path) {
  if (path == kPhotoPath) return PngResponse(PortraitPng());
  if (path.starts_with(kThumbnailFolder)) {
    // The file's name without its extension is the number, so "12.png" asks for landscape 12. Any
    // number finds a picture, since LandscapePng wraps round; other names get 404.
    const auto number = TryParse<std::size_t>(std::filesystem::path(path).stem().string());
    if (number) return PngResponse(LandscapePng(*number));
  }
  return {kNotFound};
}

}  // namespace

DevService::DevService(const Options& options)
    : identity_(ObtainIdentity(options.folder)),
      port_(options.port),
      signIns_(options.folder / "sign-ins.json"),
      kiosk_(options.folder / "kiosk.png"),
      attributes_(SampleAttributes()),
      recordCount_(options.recordCount) {
  // Comes last, when all the members are ready, because requests may arrive as soon as the server
  // exists.
  Start();
}

// Ends just the server. Sign-ins, kiosk and settings stay, so Start carries on with them.
void DevService::Stop() { server_.reset(); }

void DevService::Start() {
  if (server_) return;
  server_.emplace(identity_, port_, [this](const Request& request) { return Answer(request); });
  // With port 0 the port is chosen when the server starts. It is kept, so a restart asks for the
  // same one and Url stays the same.
  if (port_ == 0) port_ = server_->Port();
}

std::string DevService::Url() const { return Format("https://localhost:{0}/", port_); }

std::string DevService::SignIn(std::string_view displayName) {
  const std::lock_guard lock(mutex_);
  // The result has the form "name=value", ready to be sent as a Cookie header.
  return Format("{0}={1}", kSignInCookie, signIns_.Add(displayName));
}

Kiosk DevService::CurrentKiosk() const {
  const std::lock_guard lock(mutex_);
  return kiosk_;
}

void DevService::SetRecordCount(int count) {
  const std::lock_guard lock(mutex_);
  // The cached listing needs no clearing, as the count is part of its key.
  recordCount_ = count;
}

void DevService::SetAttribute(std::string_view key, std::string_view value) {
  const std::lock_guard lock(mutex_);
  attributes_[key] = value;
}

void DevService::Intercept(Interceptor interceptor) {
  const std::lock_guard lock(mutex_);
  // Shared, so a request that is still running the old interceptor keeps it alive while it is
  // replaced here. An empty function removes the interceptor.
  interceptor_ = interceptor ? std::make_shared<Interceptor>(std::move(interceptor)) : nullptr;
}

// Fits Intercept and replaces any answer with a body that can't be read: the bytes FF and FE don't
// occur in UTF-8, and the JSON breaks off.
std::optional<Response> DevService::Rubbish(const Request&) {
  return Response{.body = "{\"result\":[{\"id\":\xFF\xFE<html>"};
}

Response DevService::Answer(const Request& request) {
  std::unique_lock lock(mutex_);
  const auto interceptor = interceptor_;
  lock.unlock();  // An interceptor may take its time, or call back.
  // Without a value from the interceptor the request is answered as usual. An intercepted response
  // goes out as it is, without the Cache-Control header.
  if (auto response = interceptor ? (*interceptor)(request) : std::nullopt) return *response;
  // Answered without the lock, as pictures depend on no state of the service; drawing them for the
  // first time doesn't hold up other requests.
  if (request.path.starts_with("/images/")) return AnswerPicture(request.path);

  // Held until the response is complete. Code called from here must not use the public methods
  // that lock mutex_ themselves.
  lock.lock();
  Response response =
      request.path.starts_with("/api/") ? AnswerApi(request) : AnswerBrowser(request);
  response.headers.emplace_back("Cache-Control", "no-store");
  return response;
}

Response DevService::AnswerBrowser(const Request& request) {
  const std::string route = request.method + ' ' + request.path;
  if (route == "GET /Identity/Account/Login") return SignInForm();
  if (route == "POST /Identity/Account/Login") return AnswerSignInForm(request);
  if (route == "GET /CloseWindow") return HtmlResponse(SignedInPage());
  if (route == "GET /" || route == "GET /Kiosk") return HtmlResponse(KioskPage(kiosk_));
  if (route == "GET /Kiosk/Code.png") return PngResponse(ReadFile(kiosk_.PictureFile()));
  if (route == "GET /Kiosk/Count") return JsonResponse(kiosk_.AuthorisationCount());
  return {kNotFound};
}

Response DevService::AnswerSignInForm(const Request& request) {
  const std::string antiforgery = request.Cookie(kAntiforgeryCookie);
  // The check for an empty cookie is needed, because a request with neither cookie nor field would
  // otherwise compare as equal.
  if (antiforgery.empty() || antiforgery != request.Field("antiforgery")) {
    return SignInForm(kBadRequest, "페이지가 만료되었습니다. 다시 입력해 주세요.");
  }
  // Through characters and back, as the name goes into JSON, which has to be valid UTF-8.
  const std::string name = utf8::Encode(utf8::Decode(Trim(request.Field("displayName"))));
  if (name.empty()) return SignInForm(200, "이름을 입력해 주세요.");
  return WithCookie({.status = kFound, .headers = {{"Location", "/CloseWindow"}}}, kSignInCookie,
                    signIns_.Add(name));
}

Response DevService::AnswerApi(const Request& request) {
  const std::string route = request.method + ' ' + request.path;
  // Comes before the sign-in check, so a POST without an appId gets 400 even from someone signed
  // out. Init is answered before that check as well and needs no cookie.
  if (request.method == "POST" && request.Field("appId").empty()) return {kBadRequest};
  if (route == "POST /api/App/Init") return JsonResponse(JsonObject());

  const std::string cookie = request.Cookie(kSignInCookie);
  const auto name = signIns_.DisplayNameOf(cookie);
  // From here on a sign-in is required, so an unknown route gives 401 to those signed out and 404
  // to those signed in.
  if (!name) return {kUnauthorized};
  if (route == "GET /api/Auth/Me") return JsonResponse(SampleUser(*name));
  if (route == "POST /api/Auth/Attributes") return JsonResponse(attributes_);
  if (route == "POST /api/License/List") return JsonResponse(SampleLicenses(request.Field("last")));
  if (route == "GET /api/Document/List") return ListDocuments(request, *name);
  if (route == "GET /api/RemoteAuth/AuthenticateRemote") return AuthoriseKiosk(request, *name);
  if (route == "GET /api/Auth/SignOut") {
    // The sign-in is removed here as well as in the browser, so a client that keeps the old cookie
    // isn't let in by it.
    signIns_.Remove(cookie);
    return WithCookie({}, kSignInCookie, "");
  }
  return {kNotFound};
}

Response DevService::AuthoriseKiosk(const Request& request, const std::string& displayName) {
  const Kiosk::Verdict verdict = kiosk_.Authorise(request.Field("token"), displayName);
  if (verdict == Kiosk::Verdict::Accepted) return {};
  return {verdict == Kiosk::Verdict::AlreadyUsed ? kConflict : kNotFound};
}

Response DevService::ListDocuments(const Request& request, const std::string& displayName) {
  if (request.Field("category") != "TavoRec") return {kNotFound};
  // Parsed as int but held in 64 bits, so that the products below can't overflow. Missing or
  // malformed numbers become -1 and lead to 400.
  const std::int64_t page = TryParse<int>(request.Field("page")).value_or(-1);
  const std::int64_t viewCount = TryParse<int>(request.Field("viewCount")).value_or(-1);
  if (page < 0 || viewCount < 0) return {kBadRequest};

  // Just the latest listing is kept. The key names everything the records depend on, so another
  // page, count or user builds it anew. The name comes last because it may contain spaces.
  const std::string key = Format("{0} {1} {2} {3}", page, viewCount, recordCount_, displayName);
  if (key != listingKey_) {
    JsonArray records;
    // With 50 records, page 2 of 20 covers positions 40 to 49. Page 3 would start at 60, past the
    // end, and gives an empty result with the total still in it.
    const std::int64_t end = std::min<std::int64_t>((page + 1) * viewCount, recordCount_);
    for (std::int64_t position = page * viewCount; position < end; ++position) {
      records.push_back(SampleRecord(static_cast<int>(position), displayName));
    }
    listing_ = WriteJson(JsonObject{{"page", page},
                                    {"viewCount", viewCount},
                                    {"totalCount", recordCount_},
                                    {"result", std::move(records)}});
    // Set after the listing is written, so an exception on the way leaves the old key with the old
    // listing.
    listingKey_ = key;
  }
  return {.body = listing_};
}

}  // namespace dev_service
