/*
 * Puts a recorder in front of the service and resets process-wide state after a test. Requests are
 * noted, then get the fixed answer or, while none is set, the service's own. The lock covers both,
 * as requests arrive outside the test's thread.
 */
#include "client_test.h"

#include "service_client/logger.h"
#include "service_client/r_time.h"

namespace tests {

using namespace platform;
using namespace CVA;

ClientTest::ClientTest() {
  service.Intercept([this](const Request& request) {
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
    return answer_;
  });
  NewApp();
}

ClientTest::~ClientTest() {
  // The queue closes first, so no frame work runs while the default object is disposed of.
  frames->Close();
  if (RApp::InitializedDefault()) RApp::DefaultInstance()->Dispose();
  Utils::Logger::SetEnableDebugLog(false);
  Utils::RTime::SetServerTime(DateTime::Now());
}

void ClientTest::NewApp() { app = RApp::Create(Uri(service.Url()), "example app", ""); }

std::string ClientTest::SignIn() {
  std::string cookie = service.SignIn("하늘");
  app->Client().Cookie().Store(cookie);
  EXPECT_EQ(Await(app->User().UpdateAsync()), CvCommonResult::Ok);
  // Drops the requests of signing in, so tests see their own only.
  TakeRequests();
  return cookie;
}

bool ClientTest::InitializeDefault() {
  return Await(RApp::InitializeDefaultAsync(Uri(service.Url()), "example app"));
}

void ClientTest::AnswerWith(Response response) {
  const std::lock_guard lock(mutex_);
  answer_ = std::move(response);
}

std::vector<ClientTest::Request> ClientTest::TakeRequests() {
  const std::lock_guard lock(mutex_);
  return std::exchange(requests_, {});
}

PreferenceStore& ClientTest::Preferences() { return Service<PreferenceStore>::Get(); }

ProtectedStore& ClientTest::Secrets() { return Service<ProtectedStore>::Get(); }

}  // namespace tests
