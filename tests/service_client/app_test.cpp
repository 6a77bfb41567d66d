/*
 * Drives an RApp end to end against the development service: the greeting, signing in, restarts,
 * cookies, callbacks, logging and shutdown. A test either lets the service answer by itself or
 * fixes an answer, then awaits a task, which runs frames on the test's own thread. What the client
 * sent, logged and stored is compared afterwards. The fixture's `app` is a separate object from
 * the default one that InitializeDefault registers, though both work on the same stores.
 */
#include <thread>

#include "client_test.h"
#include "platform/base/file.h"
#include "service_client/logger.h"
#include "service_client/r_time.h"
#include "service_client/task_extension.h"

namespace tests {
namespace {

using namespace platform;
using namespace CVA;
using namespace testing;
using enum CvCommonResult;
using Utils::BaseController;
using Utils::Logger;
using Utils::RTime;

class AppTest : public ClientTest {
 protected:
  // A request without a body leaves a trailing space, as in "GET //api/Auth/Me ". Taking also
  // empties the record, so the next call shows later requests only.
  std::vector<std::string> TakeRequestLines() {
    std::vector<std::string> lines;
    for (const Request& request : TakeRequests()) {
      lines.push_back(request.method + ' ' + request.target + ' ' + request.body);
    }
    return lines;
  }

  /// Notes its calls in `calls`.
  BaseController::Callback Noting(const std::string& name) {
    // The name is copied because the callback outlives this call. A missing body is noted as
    // "(none)", which keeps it apart from an empty one.
    return [this, name](BaseController::Body body) {
      calls.push_back(name + ' ' + std::string(body.value_or("(none)")));
      return TaskExtension::TryInvoke(BaseController::Callback(), body);
    };
  }

  std::vector<std::string> calls;
};

TEST_F(AppTest, StartsSignedOutThenSignsInAndStaysSoAfterARestart) {
  EXPECT_FALSE(RApp::InitializedDefault());
  ASSERT_TRUE(InitializeDefault());
  app = RApp::DefaultInstance();
  EXPECT_FALSE(app->User().IsAuthenticated());
  EXPECT_THAT(TakeRequestLines(),
              ElementsAre("POST //api/App/Init appId=example+app", "GET //api/Auth/Me "));

  // A comma separates the cookies in one stored string. With a session among them, the greeting
  // goes on to fetch attributes and licences.
  app->Client().Cookie().Store(".Tavo.Antiforgery=ends-," + service.SignIn("하늘"));
  EXPECT_TRUE(Await(app->InitAsync()));
  EXPECT_THAT(TakeRequestLines(),
              ElementsAre(_, _, "POST //api/Auth/Attributes appId=example+app",
                          "POST //api/License/List appId=example+app&last=00010101000000000"));

  // Reopens the stores on the same folder, so the new default object can know only what reached
  // the disk.
  stores.emplace(folder.Path() / "app");
  service.Stop();
  service.Start();
  ASSERT_TRUE(InitializeDefault());
  EXPECT_NE(RApp::DefaultInstance(), app);
  EXPECT_EQ(RApp::DefaultInstance()->User().CurrentUser().value().DisplayName, "하늘");
  EXPECT_THAT(console.Lines(), IsEmpty());
}

TEST_F(AppTest, AFailedGreetingLeavesNoDefaultObject) {
  ASSERT_TRUE(InitializeDefault());
  // A 401 is an ordinary refusal and logs nothing, while a 200 without a JSON object logs one
  // error. The default object made above must be gone after the first failure already.
  for (const Response& answer : {Response{401, "{}"}, Response{200, ""}, Response{200, "[]"}}) {
    AnswerWith(answer);
    EXPECT_FALSE(InitializeDefault());
    EXPECT_FALSE(RApp::InitializedDefault());
    EXPECT_EQ(console.TakeErrors().size(), answer.status == 200 ? 1U : 0U);
  }
  EXPECT_THAT(RApp::DefaultInstance, ThrowsMessage<NullReferenceError>(
                                         StrEq("Please before call RApp.DefaultInitialize().")));
}

TEST_F(AppTest, AnUntrustedHostIsSentNothing) {
  // The client was given the certificate file of `service` only. A request that still got through
  // would fail the test in this interceptor.
  dev_service::DevService stranger({folder.Path() / "stranger"});
  stranger.Intercept([](const Request&) {
    ADD_FAILURE();
    return std::nullopt;
  });
  EXPECT_FALSE(Await(RApp::InitializeDefaultAsync(Uri(stranger.Url()), "app")));
}

TEST_F(AppTest, TheRegistryAndTasksKeepAnObjectAlive) {
  ASSERT_TRUE(InitializeDefault());
  const std::weak_ptr first = RApp::DefaultInstance();
  // Held back, or the answer may be there when the request first looks for it.
  const auto mayAnswer = std::make_shared<std::atomic<bool>>(false);
  // Blocks the service's answer until the flag is set. The flag is shared because the handler can
  // outlive this test's locals.
  service.Intercept([mayAnswer](const Request&) {
    EXPECT_TRUE(WaitUntil([&] { return mayAnswer->load(); }));
    return std::nullopt;
  });
  const auto update = RApp::DefaultInstance()->User().UpdateAsync();
  *mayAnswer = true;
  NewApp();
  EXPECT_FALSE(RApp::InitializedDefault());

  // With the fixture's pointer gone, only the registry still holds the second object, until
  // Dispose. The first one is held by its unfinished update.
  const std::weak_ptr second = std::exchange(app, nullptr);
  first.lock()->Dispose();
  EXPECT_EQ(Await(update), NotAuthentication);
  EXPECT_TRUE(first.expired());
  ASSERT_FALSE(second.expired());
  second.lock()->Dispose();
  EXPECT_TRUE(second.expired());
}

TEST_F(AppTest, PathsAndKeysFollowTheObject) {
  const auto other = RApp::Create(Uri("https://host/base"), "app", "2");
  // Joining yields a single slash whether or not the path begins with one, since the service's
  // address already ends in it.
  EXPECT_EQ(app->GetAbsolutePath("/a.png"), service.Url() + "a.png");
  EXPECT_EQ(app->GetAbsolutePath("a.png"), service.Url() + "a.png");
  EXPECT_EQ(other->GetAbsolutePath("a.png"), "https://host/base/a.png");
  EXPECT_EQ(other->GetAbsolutePath(""), "https://host/base");
  EXPECT_EQ(other->GetAbsolutePath("http://x/a.png"), "http://x/a.png");

  EXPECT_EQ(other->Client().StoreKEY(), "cva.cookie2");
  const auto hasKey = [](auto key) { return Property(&BaseController::StoreKEY, Eq(key)); };
  EXPECT_THAT(other->GetControllers(), ElementsAre(hasKey("cva.user2"), hasKey("cva.attrs2"),
                                                   hasKey("cva.license2"), hasKey(std::nullopt)));
}

TEST_F(AppTest, ExposedCookiesMoveToTheProtectedStoreEvenWhenDamaged) {
  Preferences().SetString("cva.cookie", "damaged," + service.SignIn("하늘") + ",");
  ASSERT_TRUE(InitializeDefault());
  EXPECT_TRUE(RApp::DefaultInstance()->User().IsAuthenticated());
  EXPECT_EQ(Preferences().GetString("cva.cookie"), std::nullopt);
  EXPECT_THAT(Secrets().Read("cva.cookie"), Optional(StartsWith(".AspNetCore")));
  EXPECT_THAT(console.TakeErrors(), SizeIs(1));
}

TEST_F(AppTest, AnAnswerSetsTheClockAndTheCookies) {
  // Expiry is judged by the service's date, not the local one: with the clock at 2100, the cookie
  // that ends in 2099 is dropped and the one that ends in 2101 stays. The header's case does not
  // matter.
  AnswerWith({.status = 204,
              .headers = {{"Date", "Fri, 01 Jan 2100 12:00:00 GMT"},
                          {"set-cookie", "a=1; expires=Sat, 01 Jan 2101 00:00:00 GMT"},
                          {"Set-Cookie", "b=2"},
                          {"Set-Cookie", "past=3; expires=Thu, 01 Jan 2099 00:00:00 GMT"}}});
  EXPECT_FALSE(Await(app->Client().GetAsync("x")).IsSuccessStatusCode());

  // An unreadable date leaves the clock where the last answer put it.
  AnswerWith({.headers = {{"Date", "yesterday"}}});
  Await(app->Client().PostAsync("x", {{"a b", "&~한"}, {"c", ""}}));
  EXPECT_EQ(RTime::UtcNow().ToString("yyyy-MM-dd HH"), "2100-01-01 12");
  const Request post = TakeRequests().back();
  EXPECT_EQ(post.target, "/x");
  EXPECT_EQ(post.body, "a+b=%26~%ED%95%9C&c=");
  EXPECT_EQ(post.Header("cookie"), "a=1; b=2;");
}

TEST_F(AppTest, EachStatusHasItsResult) {
  SignIn();
  const std::pair<int, const char*> cases[] = {
      {200, "Ok"},       {400, "BadRequest"}, {401, "NotAuthentication"},
      {404, "NotFound"}, {409, "Conflict"},   {201, "Unknown"}};
  for (const auto& [status, result] : cases) {
    AnswerWith({status, "text"});
    const auto request = app->User().CommonAuthPostAsync("/x", {}, Noting("good"), Noting("bad"));
    EXPECT_EQ(ToText(Await(request)), result);
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre(status == 200 ? "good text" : "bad text"));
  }
  // Of these statuses only 201 has no result of its own, so it alone is logged.
  EXPECT_THAT(
      console.TakeErrors(),
      ElementsAre("Unknown error has occurred. http status code is Created. Message: text"));

  // Without a connection the status is 0, and the failure callback gets an empty body rather than
  // none.
  service.Stop();
  EXPECT_EQ(Await(app->User().CommonGetAsync("/x", Noting("good"), Noting("bad"))), Unknown);
  EXPECT_THAT(calls, ElementsAre("bad "));
  EXPECT_THAT(console.TakeErrors(),
              ElementsAre(EndsWith("code is 0. Message: "), "Unknown error has occurred."));
}

TEST_F(AppTest, AnErrorOnTheWayGoesToTheFailureCallbackWithoutABody) {
  // An exception in the success callback turns the request into a failure, so the other callback
  // runs too.
  const auto failing = [](BaseController::Body) -> Task<> { throw FormatError("unreadable"); };
  EXPECT_EQ(Await(app->User().CommonGetAsync("/", failing, Noting("bad"))), Unknown);
  AnswerWith({.headers = {{"Set-Cookie", "=1"}}});
  EXPECT_EQ(Await(app->User().CommonGetAsync("/", Noting("good"), Noting("bad"))), Unknown);
  EXPECT_THAT(calls, ElementsAre("bad (none)", "bad (none)"));
  EXPECT_THAT(console.TakeErrors(),
              ElementsAre(HasSubstr("unreadable"), "Unknown error has occurred.",
                          HasSubstr("no name"), "Unknown error has occurred."));

  // Nothing stands behind the failure callback, so its own exception reaches whoever awaits the
  // task.
  EXPECT_THROW(Await(app->User().CommonGetAsync("/", {}, failing)), FormatError);
  EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("no name")));
}

TEST_F(AppTest, NoCredentialReachesTheLogOrTheDisk) {
  Logger::SetEnableDebugLog(true);
  Console::SetHasStackTrace(LineKind::Information, true);
  const std::string cookie = SignIn(), value = cookie.substr(cookie.find('=') + 1);
  const std::string token = service.CurrentKiosk().Token();
  ASSERT_TRUE(InitializeDefault());
  EXPECT_EQ(Await(app->User().AuthenticateRemoteAsync(token)), Ok);
  // The service echoes both secrets, in the body and in a header, and an unexpected status has its
  // message logged.
  AnswerWith({.status = 500,
              .body = "No route for ?token=" + token,
              .headers = {{"Set-Cookie", cookie + "; path=/"}}});
  EXPECT_EQ(Await(app->User().AuthenticateRemoteAsync(token)), Unknown);
  console.TakeErrors();
  EXPECT_TRUE(Console::HasStackTrace(LineKind::Information));
  Console::SetHasStackTrace(LineKind::Information, false);

  std::vector<std::string> texts = console.Lines();
  // Shows first that these steps were logged at all; otherwise the search below would also pass on
  // silence.
  EXPECT_THAT(
      texts,
      IsSupersetOf(
          {"[RClient] SetCookie .AspNetCore.Identity.Application=***,",
           "[RApp] InitAsync status:OK/ json:{}",
           "[RClient] GetAsync(/api/RemoteAuth/AuthenticateRemote?token=***) Response 200:OK"}));
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder.Path())) {
    if (file.is_regular_file()) texts.push_back(ReadFile(file));
  }
  EXPECT_THAT(texts, Each(Not(AnyOf(HasSubstr(value), HasSubstr(token)))));
}

TEST_F(AppTest, AnotherThreadAuthorisesKiosksDuringRefreshes) {
  Logger::SetEnableDebugLog(true);
  SignIn();
  ASSERT_TRUE(InitializeDefault());
  app = RApp::DefaultInstance();

  std::atomic<bool> isScanning = true;
  // Declared after `isScanning`, so the thread is joined before the flag it writes is destroyed.
  const std::jthread scanner([&] {
    for (int round = 0; round < 3; ++round) {
      const std::string token = service.CurrentKiosk().Token();
      // The same token is sent twice: the first use succeeds and the second conflicts.
      for (const CvCommonResult expected : {Ok, Conflict}) {
        const auto task = RApp::DefaultInstance()->User().AuthenticateRemoteAsync(token);
        EXPECT_TRUE(WaitUntil([&] { return task.IsCompleted(); }) && task.Result() == expected);
      }
    }
    isScanning = false;
  });
  while (isScanning) {
    app->Client().Cookie().Store("turn=1");
    EXPECT_TRUE(Await(app->InitAsync()));
  }
}

TEST_F(AppTest, AShutdownEndsRequestsQuietlyAndSignsNobodyOut) {
  SignIn();
  std::atomic<bool> isHolding = true;
  // Captures a local by reference, which is why the test releases the handler and stops the
  // service before it ends.
  service.Intercept([&](const Request&) {
    EXPECT_TRUE(WaitUntil([&] { return !isHolding; }));
    return std::nullopt;
  });
  std::optional<CurlHttpFacility> ending(HttpSettings{service.CertificateFile()});
  const ServiceScope<HttpFacility> scope(*ending);
  const auto update = app->User().UpdateAsync();
  ending.reset();
  EXPECT_EQ(Await(update), Unknown);

  // Builds the facility anew in the same optional, so `scope`, which was made from it, is not
  // renewed.
  ending.emplace(HttpSettings{service.CertificateFile()});
  const auto init = app->InitAsync();
  Fiber waiting = TaskExtension::WaitForTask(init);
  EXPECT_TRUE(waiting.Step());
  frames->Close();
  EXPECT_FALSE(waiting.Step());
  // A request cut off by the shutdown must not count as a refusal, which would drop the user.
  EXPECT_TRUE(app->User().IsAuthenticated());
  app->Dispose();
  // Finished tasks must not hold the object any longer, though `update` and `init` are still in
  // scope.
  EXPECT_EQ(app.use_count(), 1);

  isHolding = false;
  service.Stop();
}

}  // namespace
}  // namespace tests
