#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "app/dialogs/ui_message_box.h"
#include "app/home/home_page.h"
#include "app/startup/splash_controller.h"
#include "app_test.h"
#include "dev_service/dev_service.h"
#include "platform/base/thread_pool.h"
#include "platform/net/curl_http_facility.h"
#include "tests/fakes/qr_picture.h"

namespace Tavo::Vazodez {

using platform::CurlHttpFacility;
using platform::HttpFacility;
using platform::HttpRequest;
using platform::HttpResponse;
using platform::HttpSettings;
using platform::PictureDownload;
using platform::Ref;
using platform::ServiceScope;
using platform::Task;
using platform::ThreadPool;
namespace {

using testing::AnyOf, testing::Each, testing::HasSubstr, testing::Not, testing::SizeIs;

/// Counts the sign-outs that the app sends, at once, where the service would hear of one only
/// when it arrived.
class SignOutCounter final : public HttpFacility {
 public:
  explicit SignOutCounter(HttpFacility& http) : http_(http) {}

  Task<std::unique_ptr<HttpResponse>> Send(HttpRequest request) override {
    if (request.url.find("/api/Auth/SignOut") != std::string::npos) ++signOuts;
    return http_.Send(std::move(request));
  }
  Task<PictureDownload> DownloadPicture(const std::string& url) override {
    return http_.DownloadPicture(url);
  }

  std::atomic<int> signOuts = 0;

 private:
  HttpFacility& http_;
};

struct WithDevService {
  ~WithDevService() {
    if (afterTheEngine) afterTheEngine();
    http.reset();
    ThreadPool::Shared().WaitUntilIdle();
    goOn.set_value();
  }

  /// From now on the service sits on every request but sign-out, until the engine has gone.
  void Stall() {
    service.Intercept(
        [this, over = goOn.get_future().share()](const dev_service::Request& request) {
          if (request.path != "/api/Auth/SignOut") {
            ++stalled;
            over.wait();
          }
          return std::nullopt;
        });
  }

  /// Runs once the engine has gone, while the stalled requests are still held.
  std::function<void()> afterTheEngine;
  std::promise<void> goOn;
  std::atomic<int> stalled = 0;
  tests::TemporaryFolder serviceFolder;
  dev_service::DevService service{{serviceFolder.Path()}};
  std::optional<CurlHttpFacility> http{HttpSettings{service.CertificateFile()}};
  SignOutCounter sent{*http};
  ServiceScope<HttpFacility> httpScope{sent};
};

/// With real connections and threads, for the sanitizers to watch.
class LiveServiceTest : protected WithDevService, public AppTest {
 protected:
  void SetUp() override {
    The<SplashController>()->hostUris = {service.Url()};
    OpenHome(cookie);
  }

  /// Leaves requests of every kind unanswered, and the decode thread with a large, noisy frame.
  void GetBusy() {
    camera.Show(tests::QrPicture("no link", {.width = 720, .height = 1280, .noise = 60}));
    OpenScanner();
    Stall();
    const Ref<NetworkManager> network = NetworkManager::main();
    const auto never = [](auto&&...) { ADD_FAILURE(); };
    network->UpdateUserInfo(never);
    network->GetGameRecords(never);
    network->DownloadImageToSprite("/images/records/500.png", nullptr, never);
    std::jthread([&] { network->RemoteAuthenticate("token", never); }).join();
    ASSERT_TRUE(RunUntil([&] { return stalled >= 4; }, 0.001));
    RunFrame(0.2);
  }

  const std::string cookie = service.SignIn("하늘");
};

TEST_F(LiveServiceTest, ShowsTheProfileAndAuthorisesTheKioskWithoutLoggingASecret) {
  EXPECT_EQ(The<HomePage>()->userName->GetText(), "Lv.12 하늘");
  EXPECT_THAT(The<GameRecordList>()->views(), SizeIs(24));

  const dev_service::Kiosk kiosk = service.CurrentKiosk();
  camera.Show(tests::QrPicture(kiosk.Link()));
  OpenScanner();
  ASSERT_TRUE(RunUntil(UIMessageBox::IsShowAny));
  EXPECT_EQ(service.CurrentKiosk().Guest(), "하늘");

  const std::string cookieValue = cookie.substr(cookie.find('=') + 1);
  EXPECT_THAT(AllLines(), Each(Not(AnyOf(HasSubstr(cookieValue), HasSubstr(kiosk.Token())))));
}

TEST_F(LiveServiceTest, RecoversWhenTheServiceIsBack) {
  const Ref<HomePage> home = The<HomePage>();
  service.Stop();
  ASSERT_TRUE(RunUntil([&] { return !Toast().empty() && home->userName->GetText() == "Lv.12 "; }));

  service.SetAttribute("level", "13");
  service.SetRecordCount(25);
  service.Start();
  EXPECT_TRUE(RunUntil([&] {
    return home->userName->GetText() == "Lv.13 하늘" && home->recordList->views().size() == 25 &&
           Toast().empty();
  }));
  console.TakeErrors();
}

TEST_F(LiveServiceTest, SignsOutWhileRequestsAndADecodeAreUnderWay) {
  GetBusy();
  NetworkManager::main()->Signout();
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(The<SplashController>()); }, 0.01));
  EXPECT_FALSE(camera.IsRunning());
  EXPECT_EQ(secrets.Read("cva.cookie"), "");
}

TEST_F(LiveServiceTest, QuitsWhileRequestsAndADecodeAreUnderWay) {
  GetBusy();
  afterTheEngine = [this] {
    // The engine has ended without waiting for the service, and quitting signed nobody out.
    EXPECT_EQ(sent.signOuts, 0);
  };
}

}  // namespace
}  // namespace Tavo::Vazodez
