/*
 * Sends a controller's requests and keeps its cached text. The three public calls differ in method
 * and audience and meet in `Request`, which checks the sign-in, awaits the answer, hands its body
 * to one callback and turns the status into a result. The cache calls work apart from that, under
 * a guard, and reach the store through `Configs` with the key from `StoreKEY`.
 */
#include "service_client/base_controller.h"

#include "platform/base/console.h"
#include "service_client/configs.h"
#include "service_client/logger.h"
#include "service_client/r_app.h"
#include "service_client/task_extension.h"

namespace CVA::Utils {
namespace {

using namespace platform;
using TaskExtension::TryInvoke;

constexpr std::string_view kUnknownError = "Unknown error has occurred.";

CvCommonResult ResultOfRefusal(const RClientResponse& response) {
  switch (response.StatusCode()) {
    case 400: return CvCommonResult::BadRequest;
    case 401: return CvCommonResult::NotAuthentication;
    case 404: return CvCommonResult::NotFound;
    case 409: return CvCommonResult::Conflict;
    default:
      Logger::Error(Format("{0} http status code is {1}. Message: {2}", kUnknownError,
                           HttpStatusName(response.StatusCode()),
                           MaskedTokens{response.Content()}));
      return CvCommonResult::Unknown;
  }
}

}  // namespace

// Controllers of one app that do not override this share one key, and so one cache entry.
std::optional<std::string> BaseController::StoreKEY() const { return app_.Key(); }

Task<CvCommonResult> BaseController::CommonGetAsync(std::string url, Callback onSuccess,
                                                    Callback onFailed) {
  return Request(Audience::Anyone, HttpMethod::Get, std::move(url), {}, std::move(onSuccess),
                 std::move(onFailed));
}

Task<CvCommonResult> BaseController::CommonAuthGetAsync(std::string url, Callback onSuccess,
                                                        Callback onFailed) {
  return Request(Audience::SignedInUser, HttpMethod::Get, std::move(url), {}, std::move(onSuccess),
                 std::move(onFailed));
}

Task<CvCommonResult> BaseController::CommonAuthPostAsync(std::string url, FormContent content,
                                                         Callback onSuccess, Callback onFailed) {
  return Request(Audience::SignedInUser, HttpMethod::Post, std::move(url), std::move(content),
                 std::move(onSuccess), std::move(onFailed));
}

Task<CvCommonResult> BaseController::Request(Audience audience, HttpMethod method, std::string url,
                                             FormContent content, Callback onSuccess,
                                             Callback onFailed) {
  // The app's controllers are its members. Without this the app could go away during a wait, and
  // `this` with it.
  const auto app = app_.shared_from_this();
  // Refused ahead of the `try`: neither callback hears of it.
  if (audience == Audience::SignedInUser && !app->User().IsAuthenticated()) {
    Logger::Error("Not authenticated.");
    co_return CvCommonResult::NotAuthentication;
  }
  try {
    const auto sent = method == HttpMethod::Post ? app->Client().PostAsync(url, content)
                                                 : app->Client().GetAsync(url);
    const RClientResponse response = co_await sent;
    const Body body = response.Content();
    if (response.IsSuccessStatusCode()) {
      co_await TryInvoke(onSuccess, body);
      co_return CvCommonResult::Ok;
    }
    // If this raises an error, the handler below catches it and `onFailed` is called a second
    // time, with no body.
    co_await TryInvoke(onFailed, body);
    const CvCommonResult result = ResultOfRefusal(response);
    // A GET answered with 500 leaves two error lines, a POST just the one from `ResultOfRefusal`.
    if (result == CvCommonResult::Unknown && method == HttpMethod::Get) {
      Logger::Error(kUnknownError);
    }
    co_return result;
  } catch (const TaskAbandonedError&) {
    // The program is ending. That is no reason to sign out, and the stores may be gone.
    co_return CvCommonResult::Unknown;
  } catch (const std::exception& error) {
    Logger::Exception(error);
  }
  // Down here because C++ allows no `co_await` inside a handler. An error raised now leaves the
  // task.
  co_await TryInvoke(onFailed, std::nullopt);
  Logger::Error(kUnknownError);
  co_return CvCommonResult::Unknown;
}

void BaseController::WriteCache(const std::function<std::string()>& produce) {
  RunGuarded([&] { Configs::SetString(StoreKEY().value(), produce()); });
}

void BaseController::EmptyCache() {
  WriteCache([] { return ""; });
}

void BaseController::ReadCache(const std::function<void(std::string_view)>& apply) {
  RunGuarded([&] {
    // The default makes sure there is a text to dereference. It is kept in a local because `apply`
    // gets a view of it.
    const std::string text = *Configs::GetString(StoreKEY().value(), "");
    if (!text.empty()) apply(text);
  });
}

}  // namespace CVA::Utils
