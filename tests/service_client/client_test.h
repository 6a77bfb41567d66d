#pragma once

#include <mutex>

#include <gmock/gmock.h>

#include "dev_service/dev_service.h"
#include "platform/base/frame_queue.h"
#include "platform/net/curl_http_facility.h"
#include "platform/storage/user_stores.h"
#include "service_client/r_app.h"
#include "tests/support/console_capture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/wait_until.h"

namespace tests {

/// The real facility and stores against the development service, with the test on the frame thread.
class ClientTest : public testing::Test {
 protected:
  using Request = dev_service::Request;
  using Response = dev_service::Response;

  ClientTest();
  ~ClientTest() override;

  /// Runs frames until the task has finished.
  template <class T>
  T Await(const platform::Task<T>& task) {
    EXPECT_TRUE(WaitUntil([&] {
      clock.Advance(std::chrono::milliseconds(10));
      frames->RunDue();
      return task.IsCompleted();
    }));
    return task.Result();
  }

  /// Makes `app` anew from what the stores hold.
  void NewApp();
  /// Signs `app` in as "하늘", and returns the cookie.
  std::string SignIn();
  bool InitializeDefault();

  /// Has the service answer every request so.
  void AnswerWith(Response response);
  void AnswerOk(std::string body) { AnswerWith({.body = std::move(body)}); }
  /// What the service has received since the last call.
  std::vector<Request> TakeRequests();

  static platform::PreferenceStore& Preferences();
  static platform::ProtectedStore& Secrets();

  ConsoleCapture console;
  TemporaryFolder folder;

 private:
  std::mutex mutex_;
  std::vector<Request> requests_;
  std::optional<Response> answer_;

 protected:
  dev_service::DevService service{{folder.Path() / "service"}};
  std::optional<platform::UserStores> stores{std::in_place, folder.Path() / "app"};
  platform::CurlHttpFacility http{{service.CertificateFile()}};
  platform::ServiceScope<platform::HttpFacility> httpScope{http};
  platform::ManualClock clock;
  const std::shared_ptr<platform::FrameQueue> frames = platform::FrameQueue::Open(clock);
  std::shared_ptr<CVA::RApp> app;
};

}  // namespace tests
