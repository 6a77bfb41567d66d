#include "service_client/r_client.h"

#include "platform/base/service.h"
#include "platform/net/http_facility.h"
#include "platform/storage/protected_store.h"
#include "service_client/configs.h"
#include "service_client/logger.h"
#include "service_client/r_app.h"
#include "service_client/r_time.h"

namespace CVA {
namespace {

using namespace platform;
using namespace Utils;

constexpr std::chrono::milliseconds kPollingInterval(10);

std::string Encode(const FormContent& content) {
  std::string body;
  for (const auto& [name, value] : content) {
    body += (body.empty() ? "" : "&") + EscapeForm(name) + '=' + EscapeForm(value);
  }
  return body;
}

std::string Label(std::string_view operation, std::string_view path) {
  if (!Logger::EnableDebugLog()) return {};
  return Format("[RClient] {0}({1})", operation, MaskedTokens{path});
}

}  // namespace

RClientResponse::RClientResponse(std::unique_ptr<HttpResponse> req)
    : req_(std::move(req)), statusCode_(req_->status), content_(std::move(req_->body)) {}

RClient::RClient(RApp& app) : app_(app) {
  Logger::Trace("[RClient] Constructor");
  if (const auto saved = TakeSavedCookies()) {
    Logger::Trace("[RClient] SetCookie {0}", MaskedCookies{*saved, MaskedCookies::Form::Saved});
    cookieManager_.SetCookie(app_.HostUri(), *saved);
  }
  Logger::Trace("[RClient] Constructor End");
}

std::optional<std::string> RClient::TakeSavedCookies() {
  ProtectedStore& secrets = Service<ProtectedStore>::Get();
  if (auto saved = secrets.Read(StoreKEY())) return saved;

  // Earlier versions kept the cookies among the preferences, in the clear.
  auto exposed = Configs::GetString(StoreKEY());
  if (exposed) {
    secrets.Write(StoreKEY(), *exposed);
    Configs::SetString(StoreKEY(), std::nullopt);
  }
  return exposed;
}

Task<RClientResponse> RClient::GetAsync(const std::string& path) {
  std::string label = Label("GetAsync", path);
  Logger::Trace("{0}", label);
  return Exchange(std::move(label), {app_.HostUri().ToString() + path});
}

Task<RClientResponse> RClient::PostAsync(const std::string& path, const FormContent& content) {
  std::string label = Label("PostAsync", path);
  Logger::Trace("{0}", label);
  HttpRequest request{
      .url = app_.HostUri().ToString() + path, .method = HttpMethod::Post, .body = Encode(content)};
  request.headers.Set("Content-Type", "application/x-www-form-urlencoded");
  for (const auto& [name, value] : request.headers) {
    Logger::Trace("{0} Header({1}: {2})", label, name, value);
  }
  return Exchange(std::move(label), std::move(request));
}

Task<RClientResponse> RClient::Exchange(std::string label, HttpRequest request) {
  const auto keepAlive = app_.shared_from_this();
  cookieManager_.Setup(request);
  Logger::Trace("{0} Send", label);
  const auto sent = Service<HttpFacility>::Get().Send(std::move(request));
  while (!sent.IsCompleted()) co_await Delay(kPollingInterval);

  std::unique_ptr<HttpResponse> response = sent.Result();
  RTime::SetServerTime(*response);
  cookieManager_.Store(*response);
  Logger::Trace("{0} Response {1}:{2}", label, response->status, HttpStatusName(response->status));
  co_return RClientResponse(std::move(response));
}

std::string RClient::StoreKEY() const { return "cva.cookie" + app_.Key(); }

void RClient::SaveCookie() {
  Logger::Trace("[RClient] SaveCookie");
  Service<ProtectedStore>::Get().Write(StoreKEY(), cookieManager_.GetSavableCookie(app_.HostUri()));
  Logger::Trace("[RClient] SaveCookie End");
}

}  // namespace CVA
