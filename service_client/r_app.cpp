/*
 * Creates apps, keeps them in a registry by key and holds one as the default.
 * `InitializeDefaultAsync` disposes of the previous default, creates an app and greets the
 * service; the app becomes the default once that succeeds. The registry's mutex is not recursive,
 * so nothing that locks it may be called while it is held. Errors during initialization are logged
 * and come out as false.
 */
#include "service_client/r_app.h"

#include <map>
#include <mutex>

#include "platform/base/service.h"
#include "platform/storage/protected_store.h"
#include "service_client/logger.h"

namespace CVA {
namespace {

using namespace platform;
using Utils::Logger;

struct Registry {
  // Gives a copy, so the app stays alive for the caller even if it is disposed of meanwhile.
  std::shared_ptr<RApp> Default() {
    const std::lock_guard lock(mutex);
    return defaultInstance;
  }

  std::mutex mutex;
  std::map<std::string, std::shared_ptr<RApp>> rApps;
  std::shared_ptr<RApp> defaultInstance;
};

Registry registry;

/// Turns an error of the task into false.
Task<bool> Guarded(Task<bool> task) {
  try {
    co_return co_await task;
  } catch (const TaskAbandonedError&) {
    co_return false;  // The program is ending; nothing went wrong.
  } catch (const std::exception& error) {
    Logger::Exception(error);
    co_return false;
  }
}

Task<bool> ReplaceDefault(Uri hostUri, std::string appId) {
  if (const auto previous = registry.Default()) previous->Dispose();
  // Construction reads the saved cookies, which would otherwise block on a locked keyring.
  co_await Service<ProtectedStore>::Get().WhenOpen();

  const auto app = RApp::Create(std::move(hostUri), std::move(appId), "");
  const bool succeeded = co_await app->InitAsync();
  // After a failure this call sets no default, and the previous one is gone already. The new app
  // stays in `rApps` under its key.
  if (succeeded) {
    const std::lock_guard lock(registry.mutex);
    registry.defaultInstance = app;
  }
  co_return succeeded;
}

}  // namespace

RApp::RApp(Private, Uri hostUri, std::string appId, std::string key)
    : key_(std::move(key)), hostUri_(std::move(hostUri)), appId_(std::move(appId)) {}

std::shared_ptr<RApp> RApp::Create(Uri hostUri, std::string appId, std::string key) {
  Logger::Trace("[RApp] Constructor({0}/{1})", hostUri, appId);
  auto app =
      std::make_shared<RApp>(Private(), std::move(hostUri), std::move(appId), std::move(key));
  Logger::Trace("[RApp] Constructor End");

  std::unique_lock lock(registry.mutex);
  const auto replaced = std::exchange(registry.rApps[app->Key()], app);
  // `Dispose` locks the mutex itself and would deadlock if it were still held. It erases by
  // object, not by key, so the new app keeps its place.
  lock.unlock();
  if (replaced) replaced->Dispose();
  return app;
}

Task<bool> RApp::InitializeDefaultAsync(Uri hostUri, std::string appId) {
  return Guarded(ReplaceDefault(std::move(hostUri), std::move(appId)));
}

std::shared_ptr<RApp> RApp::DefaultInstance() {
  if (auto app = registry.Default()) return app;
  throw NullReferenceError("Please before call RApp.DefaultInitialize().");
}

std::shared_ptr<RApp> RApp::FindDefault() { return registry.Default(); }

bool RApp::InitializedDefault() {
  const auto app = registry.Default();
  return app && app->Initialized();
}

std::array<Utils::BaseController*, 4> RApp::GetControllers() {
  return {&user_, &userAttributes_, &licenses_, &documents_};
}

Task<bool> RApp::InitAsync() {
  Logger::Trace("[RApp] InitAsync");
  const bool succeeded = co_await Guarded(Greet());
  if (!succeeded) Logger::Trace("[RApp] InitAsync Failed");
  co_return succeeded;
}

Task<bool> RApp::Greet() {
  // The code behind each wait uses members of this object, which must live until then.
  const auto keepAlive = shared_from_this();
  const auto sent = client_.PostAsync("/api/App/Init", {{"appId", appId_}});
  const RClientResponse response = co_await sent;
  Logger::Trace("[RApp] InitAsync status:{0}/ json:{1}", HttpStatusName(response.StatusCode()),
                response.Content());
  if (!response.IsSuccessStatusCode()) co_return false;
  Logger::Trace("[RApp] InitAsync Success");
  // Nothing in it is used, but whatever answers otherwise is not the service.
  AsObject(ParseJson(response.Content()));

  co_await user_.UpdateAsync();
  // Nobody signed in is no failure: the app still counts as initialized, but attributes and
  // licenses are not updated.
  if (user_.IsAuthenticated()) {
    co_await userAttributes_.UpdateAsync(false);
    co_await licenses_.UpdateAsync(false, false);
  }
  initialized_ = true;
  co_return true;
}

std::string RApp::GetAbsolutePath(std::string_view path) const {
  if (path.starts_with("http")) return std::string(path);
  std::string base = hostUri_.ToString();
  if (path.empty()) return base;
  // Leaves one slash at the joint: a base ending in "/" and the path "/api/App/Init" do not give
  // two.
  if (!base.ends_with('/')) base += '/';
  return base.append(path.substr(path.starts_with('/') ? 1 : 0));
}

void RApp::Dispose() {
  const auto self = shared_from_this();  // The registry may be the last holder.
  // Released before `self`, which is declared first. If `self` is the last holder, the app is
  // destroyed once the mutex is free.
  const std::lock_guard lock(registry.mutex);
  if (registry.defaultInstance == self) registry.defaultInstance.reset();
  std::erase_if(registry.rApps, [&](const auto& entry) { return entry.second == self; });
}

}  // namespace CVA
