#include <thread>

#include "app/dialogs/ui_confirm.h"
#include "app/dialogs/user_controller.h"
#include "app/home/home_page.h"
#include "app/startup/splash_controller.h"
#include "app_test.h"
#include "platform/scene/time.h"
#include "service_client/r_app.h"

namespace Tavo::Vazodez {

using platform::InvalidOperationError;
using platform::Ref;
using platform::Scenes;
using platform::Sprite;
using platform::Time;
namespace {

using testing::Contains, testing::ElementsAre, testing::EndsWith, testing::HasSubstr,
    testing::IsEmpty, testing::Not;

class NetworkTest : public ScriptedAppTest {
 protected:
  void SetUp() override {
    OpenHome();
    network = NetworkManager::main();
  }

  bool ReachesSignIn() {
    return RunUntil(
        [] { return The<SplashController>() && The<SplashController>()->radioSignin->IsOn(); });
  }

  Ref<NetworkManager> network;
};

TEST_F(NetworkTest, RunsQueuedActionsOnceAFrameAndSurvivesTheirErrors) {
  std::string ran;
  network->PushAction(nullptr);
  network->PushAction([&] {
    ran += 'a';
    network->PushAction([&] { ran += 'c'; });
  });
  std::jthread([&] { network->PushAction([&] { ran += 'b'; }); }).join();
  RunFrame();
  EXPECT_EQ(ran, "ab");

  network->PushAction([] { throw InvalidOperationError("Broken"); });
  network->PushAction([&] { ran += 'd'; });
  RunFrame();
  EXPECT_EQ(ran, "abc");
  EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Broken")));
  RunFrame();
  EXPECT_EQ(ran, "abcd");
}

TEST_F(NetworkTest, FollowsTheAttributesAndAnnouncesThemOnceAFrame) {
  Time::SetScale(0);  // No refresh but these two.
  RunFor(0.2);
  service.attributes = {{"level", "twelve"},    {"exp", " +150 "}, {"total_game", "2147483648"},
                        {"success_game", "-3"}, {"Level", "7"},    {"playtime", 3725}};
  int changes = 0, callbacks = 0;
  network->onChangedUser.Subscribe([&](const UserInfo&) { ++changes; });
  for (int refresh = 0; refresh < 2; ++refresh) network->UpdateUserInfo([&] { ++callbacks; });
  ASSERT_TRUE(RunUntil([&] { return callbacks == 2; }));
  EXPECT_EQ(changes, 1);

  const UserInfo& user = network->User();
  EXPECT_THAT((std::vector<int>{user.Level, user.Exp, user.TotalGame, user.SuccessGame,
                                user.GetPlayTimeHour(), user.GetPlayTimeMinute()}),
              ElementsAre(0, 150, 0, -3, 1, 2));
  EXPECT_EQ(user.RankRating, 1480) << "A removal carries the old value";
}

TEST_F(NetworkTest, RefreshesEverySecond) {
  EXPECT_THAT(service.urls, Contains(EndsWith("List?category=TavoRec&page=0&viewCount=99999")));
  RunFor(0.5);
  service.urls.clear();
  RunFor(10);
  EXPECT_EQ(service.Count("/api/Auth/Me"), 10);
  EXPECT_EQ(service.Count("/api/Auth/Attributes"), 10);
  EXPECT_EQ(service.Count("/images/photo.png"), 10);
}

TEST_F(NetworkTest, NothingPilesUpWhileTheServiceIsSlow) {
  for (const auto& [slow, most] : {std::pair<const char*, int>{"/api/Auth/Me", 3},
                                   {"/api/Document/List", 1},
                                   {"/images/photo.png", 1}}) {
    AwaitRefresh();
    service.urls.clear();
    service.Hold(slow);
    RunFor(20);
    EXPECT_LE(service.Count(slow), most) << slow;
    service.Release();
    EXPECT_TRUE(RunUntil([&] { return service.Count(slow) > most; })) << slow;
  }
}

TEST_F(NetworkTest, KeepsTheRecordsThroughAnOutageAndRecoversByItself) {
  const Ref<HomePage> home = The<HomePage>();
  for (const Health trouble : {Health::Down, Health::Rubbish}) {
    service.health = trouble;
    AwaitRefresh();
    EXPECT_EQ(Toast(), "기록 읽기에 실패했습니다. Unknown");
    EXPECT_EQ(home->userName->GetText(), "Lv.12 ");
    EXPECT_TRUE(IsShown(home->recordList->views().at(2)));

    service.health = Health::Working;
    AwaitRefresh();
    EXPECT_EQ(home->userName->GetText(), "Lv.12 하늘");
    RunFor(3.5);
    EXPECT_EQ(Toast(), "");
    EXPECT_THAT(console.TakeErrors(), Not(IsEmpty()));
  }
}

TEST_F(NetworkTest, SignsOutOnlyAfterAYes) {
  const Ref<UIConfirm> confirm = UIConfirm::main();
  Tap(The<UserController>(), "Signout");
  RunFor(10);
  EXPECT_EQ(confirm->textGroup->text(), "로그아웃 하시겠습니까?");
  EXPECT_EQ(confirm->positiveTextGroup->text(), "예");
  EXPECT_EQ(confirm->negativeTextGroup->text(), "아니오");
  Tap(confirm, "Cancel");
  RunFor(1);
  EXPECT_EQ(service.Count("/api/Auth/SignOut"), 0);

  service.Hold("/api/Auth/SignOut");
  TapSignOut();
  RunFor(1);
  EXPECT_TRUE(IsShown(network->processBlock));
  service.Release();
  ASSERT_TRUE(ReachesSignIn());
  EXPECT_FALSE(network);
  EXPECT_EQ(secrets.Read("cva.cookie"), "");

  webViews.Newest().cookies = tests::FakeService::kCookie;
  webViews.Newest().Arrive("https://localhost:43301/CloseWindow");
  ASSERT_TRUE(RunUntil([] { return The<HomePage>() && IsShown(The<HomePage>()->view); }));
  EXPECT_EQ(The<HomePage>()->userName->GetText(), "Lv.12 하늘");
}

TEST_F(NetworkTest, ReturnsToTheStartUpScreenEvenIfSignOutFails) {
  service.health = Health::Down;
  network->Signout();
  ASSERT_TRUE(RunUntil([&] { return !network; }));
  EXPECT_TRUE(The<SplashController>());
  EXPECT_FALSE(CVA::RApp::InitializedDefault());
  console.TakeErrors();
}

TEST_F(NetworkTest, ReturnsToTheStartUpScreenWhenTheDefaultObjectIsAlreadyGone) {
  CVA::RApp::DefaultInstance()->Dispose();
  network->Signout();
  EXPECT_TRUE(IsShown(network->processBlock));
  ASSERT_TRUE(RunUntil([&] { return !network; }));
  EXPECT_TRUE(The<SplashController>());
  EXPECT_EQ(service.Count("/api/Auth/SignOut"), 0);
}

TEST_F(NetworkTest, AnswersThatOutlastTheManagerCallNobody) {
  const auto never = [](auto&&...) { ADD_FAILURE(); };
  service.Hold();
  network->UpdateUserInfo(never);
  network->GetGameRecords(never);
  network->RemoteAuthenticate("token", never);
  network->DownloadImageToSprite("/1.png", nullptr, never);
  Scenes::Load(0);
  RunFrame();
  service.Release();
  EXPECT_TRUE(
      RunUntil([] { return NetworkManager::main() && NetworkManager::main()->Initialized(); }));
}

TEST_F(NetworkTest, MakesNoRequestsWithoutADefaultObject) {
  CVA::RApp::DefaultInstance()->Dispose();
  RunFor(0.5);
  service.urls.clear();
  int failures = 0;
  network->UpdateUserInfo([] { ADD_FAILURE(); });
  network->GetGameRecords([&](const GameRecords& records) { failures += !records; });
  network->RemoteAuthenticate("token", [&](bool accepted) { failures += !accepted; });
  network->DownloadImageToSprite("/1.png", nullptr,
                                 [&](const Ref<Sprite>& got) { failures += !got; });
  RunFor(2);
  EXPECT_EQ(failures, 3);
  EXPECT_THAT(service.urls, IsEmpty());
  EXPECT_EQ(network->User().Name(), "");
  EXPECT_EQ(network->User().Gender(), CVA::GenderType::Unknown);
}

}  // namespace
}  // namespace Tavo::Vazodez
